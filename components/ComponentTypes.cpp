#include "components/ComponentTypes.h"

#include "components/dBild.h"
#include "components/dButton.h"
#include "components/dEtikett.h"
#include "components/dFortschritt.h"
#include "components/dMusik.h"
#include "components/dRegler.h"
#include "components/dVideo.h"

namespace components {

namespace {
template <class T>
DesignComponent* make(QWidget* parent)
{
    return new T(parent);
}
} // namespace

const std::vector<ComponentType>& componentTypes()
{
    static const std::vector<ComponentType> types = {
        {1, QStringLiteral("dEtikett"), QStringLiteral("Etikett"), make<dEtikett>},
        {2, QStringLiteral("dButton"), QStringLiteral("Knopf"), make<dButton>},
        {3, QStringLiteral("dText"), QStringLiteral("Textfeld"), {}},
        {4, QStringLiteral("dZeichenbereich"), QStringLiteral("Zeichenbereich"), {}},
        {5, QStringLiteral("dZeilenbereich"), QStringLiteral("Zeilenbereich"), {}},
        {6, QStringLiteral("dPassword"), QStringLiteral("Kennwortfeld"), {}},
        {7, QStringLiteral("dSchalter"), QStringLiteral("Schalter"), {}},
        {8, QStringLiteral("dOptionsgruppe"), QStringLiteral("Radiogruppe"), {}},
        {9, QStringLiteral("dAuswahl"), QStringLiteral("Auswahl"), {}},
        {10, QStringLiteral("dRegler"), QStringLiteral("Regler"), make<dRegler>},
        {11, QStringLiteral("dFortschritt"), QStringLiteral("Fortschrittsbalken"), make<dFortschritt>},
        {12, QStringLiteral("dTabelle"), QStringLiteral("Tabelle"), {}},
        {13, QStringLiteral("dBild"), QStringLiteral("Bild"), make<dBild>},
        {14, QStringLiteral("dMusik"), QStringLiteral("Ton"), make<dMusik>},
        {15, QStringLiteral("dVideo"), QStringLiteral("Film"), make<dVideo>},
    };
    return types;
}

const ComponentType* componentType(int typeCode)
{
    for (const auto& t : componentTypes())
        if (t.typeCode == typeCode)
            return &t;
    return nullptr;
}

const ComponentType* componentTypeByClass(const QString& className)
{
    for (const auto& t : componentTypes())
        if (t.className.compare(className, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

} // namespace components
