/*
 * Builds the fixed table of component types once and looks up entries by type code or by class
 * name. Each entry's factory is an instance of the make template, which turns a class constructor
 * into a function taking the parent widget. The table is a function-local static that is never
 * changed, so pointers returned by the lookups stay valid for the rest of the program.
 */
#include "components/ComponentTypes.h"

#include "components/dAuswahl.h"
#include "components/dBild.h"
#include "components/dButton.h"
#include "components/dEtikett.h"
#include "components/dFortschritt.h"
#include "components/dMusik.h"
#include "components/dOptionsgruppe.h"
#include "components/dPassword.h"
#include "components/dRegler.h"
#include "components/dSchalter.h"
#include "components/dTabelle.h"
#include "components/dText.h"
#include "components/dVideo.h"
#include "components/dZeichenbereich.h"
#include "components/dZeilenbereich.h"

namespace components {

namespace {
// Lets each row store its class's constructor as the std::function factory that ComponentType
// expects.
template <class T>
DesignComponent* make(QWidget* parent)
{
    return new T(parent);
}
} // namespace

const std::vector<ComponentType>& componentTypes()
{
    // Built on the first call only, and every row here gets a factory, so no create is empty in
    // this table.
    static const std::vector<ComponentType> types = {
        {1, QStringLiteral("dEtikett"), QStringLiteral("Etikett"), make<dEtikett>},
        {2, QStringLiteral("dButton"), QStringLiteral("Knopf"), make<dButton>},
        {3, QStringLiteral("dText"), QStringLiteral("Textfeld"), make<dText>},
        {4, QStringLiteral("dZeichenbereich"), QStringLiteral("Zeichenbereich"), make<dZeichenbereich>},
        {5, QStringLiteral("dZeilenbereich"), QStringLiteral("Zeilenbereich"), make<dZeilenbereich>},
        {6, QStringLiteral("dPassword"), QStringLiteral("Kennwortfeld"), make<dPassword>},
        {7, QStringLiteral("dSchalter"), QStringLiteral("Schalter"), make<dSchalter>},
        {8, QStringLiteral("dOptionsgruppe"), QStringLiteral("Radiogruppe"), make<dOptionsgruppe>},
        {9, QStringLiteral("dAuswahl"), QStringLiteral("Auswahl"), make<dAuswahl>},
        {10, QStringLiteral("dRegler"), QStringLiteral("Regler"), make<dRegler>},
        {11, QStringLiteral("dFortschritt"), QStringLiteral("Fortschrittsbalken"), make<dFortschritt>},
        {12, QStringLiteral("dTabelle"), QStringLiteral("Tabelle"), make<dTabelle>},
        {13, QStringLiteral("dBild"), QStringLiteral("Bild"), make<dBild>},
        {14, QStringLiteral("dMusik"), QStringLiteral("Ton"), make<dMusik>},
        {15, QStringLiteral("dVideo"), QStringLiteral("Film"), make<dVideo>},
    };
    return types;
}

const ComponentType* componentType(int typeCode)
{
    // A linear walk over the rows where the first matching code wins; codes 1..15 each occur once,
    // and any other code gives nullptr.
    for (const auto& t : componentTypes())
        if (t.typeCode == typeCode)
            return &t;
    return nullptr;
}

const ComponentType* componentTypeByClass(const QString& className)
{
    // Case is ignored, so "DBUTTON" finds the dButton row.
    for (const auto& t : componentTypes())
        if (t.className.compare(className, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

} // namespace components
