/*
 * Holds the fixed tables the property grid is built from. rows() has one shared row per property:
 * its key, caption, editor type, category and the component property it reads and writes.
 * classRows() lists, for each component class, its specific rows and its event rows. rowsOf joins
 * the two for one class, and every key a class lists must be found in rows(). The tables and
 * categories are function-local statics, built on first call and returned by reference.
 */
#include "app/canvas/PropertyRowTable.h"

#include "components/RadioButtonFields.h"
#include "components/cRadioButton.h"

#include <QStringList>

namespace app {
namespace PropertyRowTable {

using namespace vantrel;

namespace {

// These category keys are used both by the rows and by the categories, and LoadProperties finds
// the event rows by comparing a row's category with events().key.
const QString General = QStringLiteral("general");
const QString Position = QStringLiteral("position");
const QString Specific = QStringLiteral("specific");
const QString Events = QStringLiteral("events");

// One specific row of a class: the key, a caption of its own ("" keeps the
// key's caption) and its parameter.
struct ClassRow
{
    // An empty caption keeps the caption from rows(), and no parameter leaves the row without one.
    QString key;
    QString caption;
    std::optional<RowParameter> parameter;
};

struct ClassRows
{
    QString className;
    std::vector<ClassRow> specific;
    QStringList events;
};

// The enum row's parameter holds pairs of value and caption, separated by '|'.
const QString Align = QStringLiteral("0|Links|1|Mitte|2|Rechts");
const QString Caption = QStringLiteral("Beschriftung");
const QString Content = QStringLiteral("Inhalt");

// align gives an enum parameter; value gives a caption of its own; plain gives neither; collection
// gives the editor's entry template; file gives a filter in the form "description|patterns".
ClassRow align() { return {QStringLiteral("align"), QString(), RowParameter{pEnum, Align}}; }
ClassRow value(const QString& caption) { return {QStringLiteral("value"), caption, std::nullopt}; }
ClassRow plain(const char* key) { return {QString::fromLatin1(key), QString(), std::nullopt}; }
ClassRow collection(const char* key, const QString& templ)
{
    return {QString::fromLatin1(key), QString(), RowParameter{pColEntrys, templ}};
}
ClassRow file(const QString& caption, const QString& filter)
{
    return {QStringLiteral("file"), caption, RowParameter{pCDLFilter, filter}};
}

// The keys keep their order, and that order is the order of the event rows in the grid.
QStringList eventKeys(std::initializer_list<const char*> keys)
{
    QStringList list;
    for (const char* k : keys)
        list << QString::fromLatin1(k);
    return list;
}

// The collection editor's template of a radio button: the number fields
// carry the captions the group's own messages name them by.
QString radioButtonTemplate()
{
    using components::RadioButtonFields;
    using components::cRadioButton;
    // The number fields take their captions from RadioButtonFields, so the editor's fields and the
    // group's messages name them alike.
    const auto number = [](int field, const char* initial) {
        return QStringLiteral("|%1|tNumber|%2").arg(RadioButtonFields::caption(field), QLatin1String(initial));
    };
    // The template is a '|' list: the entry's title, then a caption, type and initial value for
    // each field. A new button therefore starts with newRadioButtonName(), an empty caption, 150
    // by 20 at 0, 0 and not selected.
    return QStringLiteral("Radioknopf|Name|tString|") + newRadioButtonName() + QStringLiteral("|Beschriftung|tString|") +
           number(cRadioButton::WidthField, "150") + number(cRadioButton::HeightField, "20") +
           number(cRadioButton::LeftField, "0") + number(cRadioButton::TopField, "0") +
           QStringLiteral("|Aktiviert|tBoolean|False");
}

// Class names are matched exactly, and each occurs once in the table. A class with no event keys
// (dEtikett, dOptionsgruppe, dFortschritt and the media classes) shows no events category, because
// LoadProperties adds that category only with the first event row.
const std::vector<ClassRows>& classRows()
{
    static const std::vector<ClassRows> table = {
        {QStringLiteral("dEtikett"), {value(Caption), align(), plain("fontsize")}, {}},
        {QStringLiteral("dButton"), {value(Caption)}, eventKeys({"gotfocus", "lostfocus", "click"})},
        {QStringLiteral("dText"), {value(Content), align()},
         eventKeys({"gotfocus", "lostfocus", "changed", "validate"})},
        {QStringLiteral("dZeichenbereich"), {value(Content)},
         eventKeys({"gotfocus", "lostfocus", "changed", "selectionchanged"})},
        {QStringLiteral("dZeilenbereich"), {value(Content)},
         eventKeys({"gotfocus", "lostfocus", "changed", "selectionchanged"})},
        {QStringLiteral("dPassword"), {value(Content), plain("passchar"), align()},
         eventKeys({"gotfocus", "lostfocus", "changed", "validate"})},
        {QStringLiteral("dSchalter"), {value(Content), plain("checked")},
         eventKeys({"gotfocus", "lostfocus", "click"})},
        {QStringLiteral("dOptionsgruppe"),
         {collection("optionbuttons", radioButtonTemplate())},
         {}},
        {QStringLiteral("dAuswahl"), {collection("combovalues", QStringLiteral("Listeneintrag|Beschriftung|tString|"))},
         eventKeys({"gotfocus", "lostfocus", "changed"})},
        {QStringLiteral("dRegler"), {plain("currentvalue"), plain("min"), plain("max")},
         eventKeys({"gotfocus", "lostfocus", "changed"})},
        {QStringLiteral("dFortschritt"), {plain("min"), plain("max"), plain("currentvalue")}, {}},
        {QStringLiteral("dTabelle"), {plain("rows"), collection("columns", QStringLiteral("Spalte|Beschriftung|tString|"))},
         eventKeys({"gotfocus", "lostfocus", "changed", "selectionchanged"})},
        {QStringLiteral("dBild"),
         {file(QStringLiteral("Bilddatei"), QStringLiteral("Bilder (*.bmp, *.gif, *.jpg)|*.bmp; *.gif; *.jpg"))},
         {}},
        {QStringLiteral("dMusik"), {file(QStringLiteral("Sounddatei"), QStringLiteral("Sounddateien (*.wav)|*.wav"))},
         {}},
        {QStringLiteral("dVideo"),
         {file(QStringLiteral("Videodatei"), QStringLiteral("Videos (*.mov, *.aif, *.mpg)|*.mov; *.aif; *.mpg"))},
         {}},
    };
    return table;
}

// An empty caption keeps the table's own caption, so the "value" row reads Beschriftung for
// dButton and Inhalt for dText. The assertion checks, in debug builds, that every key a class
// lists is in rows().
ShownRow shown(const QString& key, const QString& caption = QString(),
               const std::optional<RowParameter>& parameter = std::nullopt)
{
    const PropertyRow* r = row(key);
    Q_ASSERT_X(r, "PropertyRowTable", "row key missing from the table");
    return ShownRow{r, caption.isEmpty() ? r->caption : caption, parameter};
}

} // namespace

// This category is the only one the grid shows while nothing is selected.
const PropertyCategory& noObject()
{
    static const PropertyCategory c{QStringLiteral("noobject"), QStringLiteral("Kein Objekt gew\u00e4hlt")};
    return c;
}

// A selection always gets these three categories, in this order; the events category follows only
// once an event row comes.
const std::vector<PropertyCategory>& selectedCategories()
{
    static const std::vector<PropertyCategory> list = {
        {General, QStringLiteral("Allgemein")},
        {Position, QStringLiteral("Position")},
        {Specific, QStringLiteral("Objektspezifisch")},
    };
    return list;
}

const PropertyCategory& events()
{
    static const PropertyCategory c{Events, QStringLiteral("Ereignisse")};
    return c;
}

// The key names the grid row, and the last field names the component property. The two may differ:
// currentvalue reads "value", while value reads "Caption".
const std::vector<PropertyRow>& rows()
{
    static const std::vector<PropertyRow> table = {
        {QStringLiteral("name"), QStringLiteral("Name"), tString, General, QStringLiteral("ObjectName")},
        {QStringLiteral("width"), QStringLiteral("Breite"), tNumber, Position, QStringLiteral("Width")},
        {QStringLiteral("height"), QStringLiteral("H\u00f6he"), tNumber, Position, QStringLiteral("Height")},
        {QStringLiteral("left"), QStringLiteral("Links"), tNumber, Position, QStringLiteral("Left")},
        {QStringLiteral("top"), QStringLiteral("Oben"), tNumber, Position, QStringLiteral("Top")},
        // The caption of "value" and "file" depends on the class.
        {QStringLiteral("value"), Caption, tString, Specific, QStringLiteral("Caption")},
        {QStringLiteral("align"), QStringLiteral("Ausrichtung"), tEnum, Specific, QStringLiteral("Align")},
        {QStringLiteral("fontsize"), QStringLiteral("Schriftgr\u00f6\u00dfe"), tNumber, Specific,
         QStringLiteral("FontSize")},
        {QStringLiteral("passchar"), QStringLiteral("Passwortzeichen"), tString, Specific, QStringLiteral("PassChar")},
        {QStringLiteral("checked"), QStringLiteral("Angeschaltet"), tBoolean, Specific, QStringLiteral("Checked")},
        {QStringLiteral("optionbuttons"), QStringLiteral("Radiokn\u00f6pfe"), tCollection, Specific,
         QStringLiteral("OptionButtons")},
        {QStringLiteral("combovalues"), QStringLiteral("Eintr\u00e4ge"), tCollection, Specific,
         QStringLiteral("Entries")},
        {QStringLiteral("currentvalue"), QStringLiteral("Anfangswert"), tNumber, Specific, QStringLiteral("value")},
        {QStringLiteral("min"), QStringLiteral("Minimum"), tNumber, Specific, QStringLiteral("Min")},
        {QStringLiteral("max"), QStringLiteral("Maximum"), tNumber, Specific, QStringLiteral("Max")},
        {QStringLiteral("rows"), QStringLiteral("Zeilen"), tNumber, Specific, QStringLiteral("Rows")},
        {QStringLiteral("columns"), QStringLiteral("Spalten"), tCollection, Specific, QStringLiteral("Columns")},
        {QStringLiteral("file"), QStringLiteral("Bilddatei"), tFile, Specific, QStringLiteral("File")},
        {QStringLiteral("gotfocus"), QStringLiteral("Fokus erhalten"), tBoolean, Events,
         QStringLiteral("EventGotFocus")},
        {QStringLiteral("lostfocus"), QStringLiteral("Fokus verloren"), tBoolean, Events,
         QStringLiteral("EventLostFocus")},
        {QStringLiteral("click"), QStringLiteral("Geklickt"), tBoolean, Events, QStringLiteral("EventClick")},
        {QStringLiteral("changed"), QStringLiteral("Ge\u00e4ndert"), tBoolean, Events, QStringLiteral("EventChanged")},
        {QStringLiteral("validate"), QStringLiteral("Eingabe best\u00e4tigt"), tBoolean, Events,
         QStringLiteral("EventValidate")},
        {QStringLiteral("selectionchanged"), QStringLiteral("Markierung ge\u00e4ndert"), tBoolean, Events,
         QStringLiteral("EventSelectionChanged")},
    };
    return table;
}

// The search is linear and returns the first match. For an unknown key it returns null, and
// plProperties_PropertyChanged then writes nothing and only rebuilds the grid.
const PropertyRow* row(const QString& key)
{
    for (const PropertyRow& r : rows())
        if (r.key == key)
            return &r;
    return nullptr;
}

std::vector<ShownRow> rowsOf(const QString& className)
{
    std::vector<ShownRow> result;
    // Every class, including one missing from classRows(), starts with the same five name and
    // position rows.
    for (const char* key : {"name", "width", "height", "left", "top"})
        result.push_back(shown(QString::fromLatin1(key)));
    // Only the matching entry adds rows: first its specific rows, with their own captions and
    // parameters, then its event rows.
    for (const ClassRows& c : classRows()) {
        if (c.className != className)
            continue;
        for (const ClassRow& r : c.specific)
            result.push_back(shown(r.key, r.caption, r.parameter));
        for (const QString& key : c.events)
            result.push_back(shown(key));
    }
    return result;
}

// A button the editor adds carries this name until numberedRadioButtons gives it a number. The
// same string is the template's initial name, and the name check always takes it.
const QString& newRadioButtonName()
{
    static const QString name = QStringLiteral("hatRadioKnopf");
    return name;
}

} // namespace PropertyRowTable
} // namespace app
