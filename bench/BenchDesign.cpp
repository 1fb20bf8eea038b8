/*
 * Builds the benchmark's test design in two matching forms from one list of grid positions.
 * benchLayout makes the items, and layoutWidth and layoutHeight size the canvas around them.
 * buildKorviDesign and formText then walk the same items in order, so each model component and its
 * form widget share name, place and size. buildKorviDesign fills a DesignModel with properties,
 * two menus and database settings, while formText writes Qt Designer XML as text. The type-code
 * switches in both builders and in typeSize have to be kept in step with each other.
 */
#include "BenchDesign.h"

#include "components/ComponentList.h"
#include "components/ComponentTypes.h"
#include "components/DesignComponent.h"
#include "project/DesignModel.h"
#include "project/SQLModule.h"
#include "project/cMenu.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QVariant>
#include <algorithm>

namespace bench {

namespace {

// Grid geometry: 16 cells to a row, each 180 by 70 pixels, with a 10-pixel margin added in
// benchLayout. Every size typeSize returns is at most 160 by 64, so it fits inside a cell and
// neighbours never overlap.
constexpr int Columns = 16;
constexpr int CellWidth = 180;
constexpr int CellHeight = 70;

// Inner size of each type on the canvas; media keep their own size.
QSize typeSize(int typeCode)
{
    // Codes without a case, such as 1, 2, 3, 6, 7, 9 and 11, fall to the 150 by 24 default.
    switch (typeCode) {
    case 4:
    case 5:
    case 12:
        return {160, 64};
    case 8:
        return {150, 64};
    case 10:
        return {160, 40};
    case 13:
        return {48, 48};
    case 14:
    case 15:
        return {64, 64};
    default:
        return {150, 24};
    }
}

// NUL is the separator in which buildKorviDesign stores list-valued properties: the option
// buttons, the combo entries and the table columns.
QString joinNul(const QStringList& parts) { return parts.join(QChar(0)); }

// The entry names are the item's name with a, b and c appended, the same names formText gives its
// radio buttons. The numbers 2, 22 and 42 equal formText's 2 + 20 * k for k = 0..2, and only the
// first entry ends in true, as only the first form button is checked.
QStringList radioEntries(const QString& name)
{
    return {name + QStringLiteral("a|Ja|120|20|4|2|true"), name + QStringLiteral("b|Nein|120|20|4|22|false"),
            name + QStringLiteral("c|Vielleicht|120|20|4|42|false")};
}

// Both builders share these lists, so the Korvi combo and the form combo list the same entries,
// and both tables show the same column titles.
const QStringList ComboEntries{QStringLiteral("rot"), QStringLiteral("gr\u00fcn"), QStringLiteral("blau")};
const QStringList TableColumns{QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("Klasse")};

// Escapes &, <, > and double quotes, so captions and paths cannot break the generated XML.
QString xmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

} // namespace

// Each item's type cycles through 1..15, and its cell follows from its index. For i = 17: the type
// is 17 % 15 + 1 = 3. The column is 17 % 16 = 1, so left is 10 + 180 = 190. The row is 17 / 16 =
// 1, so top is 10 + 70 = 80. The name is "hat", the type's javaClass, then 18.
std::vector<BenchItem> benchLayout(int count)
{
    std::vector<BenchItem> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int type = i % 15 + 1;
        const QSize size = typeSize(type);
        // The result's javaClass is read directly, so every code from 1 to 15 needs a type entry.
        const auto* t = components::componentType(type);
        items.push_back(BenchItem{type, QStringLiteral("hat%1%2").arg(t->javaClass).arg(i + 1),
                                  10 + (i % Columns) * CellWidth, 10 + (i / Columns) * CellHeight, size.width(),
                                  size.height()});
    }
    return items;
}

// The width ignores the items: a 10-pixel margin on each side plus 16 cells gives 2900 pixels,
// even for a single item.
int layoutWidth(const std::vector<BenchItem>&) { return 20 + Columns * CellWidth; }

// The height is the lowest bottom plus a 10-pixel margin. With 100 items, the last row starts at
// top 430 and its tallest member is 64 high, so the bottom is 494 and the height is 504. An empty
// list gives 10.
int layoutHeight(const std::vector<BenchItem>& items)
{
    int bottom = 0;
    for (const auto& item : items)
        bottom = std::max(bottom, item.top + item.height);
    // The designed window's size is a 16-bit number.
    return std::min(bottom + 10, 32767);
}

void writeBenchPicture(const QString& path)
{
    // The image is 48 by 48, the size typeSize gives code 13, and code 13 is the one whose
    // components point at a picture path in both builders.
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(QColor(250, 230, 120));
    QPainter p(&image);
    p.setPen(Qt::darkBlue);
    p.drawEllipse(4, 4, 40, 40);
    p.end();
    image.save(path, "PNG");
}

// The width of 2900 and the height, capped at 32767, both survive the int16_t casts. Each item
// then goes into its type's component list and gets its place, name, visibility and type-specific
// properties by name.
void buildKorviDesign(project::DesignModel& model, const std::vector<BenchItem>& items, const QString& picturePath)
{
    model.WindowWidth = static_cast<int16_t>(layoutWidth(items));
    model.WindowHeight = static_cast<int16_t>(layoutHeight(items));
    model.Author = QStringLiteral("Klasse 10b");
    for (const BenchItem& item : items) {
        components::ComponentList& list = model.list(item.typeCode);
        components::DesignComponent* c = list.load(list.count());
        c->Move(item.left, item.top, item.width, item.height);
        c->setObjectName(item.name);
        c->setVisible(true);
        const auto set = [c](const char* name, const QVariant& value) {
            c->setProperty(QString::fromLatin1(name), value);
        };
        // The captions, numbers and entries set here mirror what formText writes for the same
        // codes. Code 13 uses the given picture path, while codes 14 and 15 use fixed file names.
        switch (item.typeCode) {
        case 1:
            set("Caption", QStringLiteral("Etikett ") + item.name);
            set("Align", 1);
            set("FontSize", 10);
            break;
        case 2:
            set("Caption", QStringLiteral("Knopf ") + item.name);
            set("EventGotFocus", true);
            break;
        case 3:
            set("Caption", QStringLiteral("Eingabe"));
            break;
        case 4:
        case 5:
            set("Caption", QStringLiteral("Ein l\u00e4ngerer Text"));
            break;
        case 6:
            set("Caption", QStringLiteral("geheim"));
            break;
        case 7:
            set("Caption", QStringLiteral("Schalter ") + item.name);
            break;
        case 8:
            set("OptionButtons", joinNul(radioEntries(item.name)));
            break;
        case 9:
            set("Entries", joinNul(ComboEntries));
            break;
        case 10:
            set("Min", 0);
            set("Max", 10);
            set("value", 5);
            break;
        case 11:
            set("Max", 200);
            set("value", 50);
            break;
        case 12:
            set("Rows", 3);
            set("Columns", joinNul(TableColumns));
            break;
        case 13:
            set("File", picturePath);
            break;
        case 14:
            set("File", QStringLiteral("C:\\Musik\\lied.wav"));
            break;
        case 15:
            set("File", QStringLiteral("film.avi"));
            break;
        }
    }

    // Datei gets five entries: two items, a separator, a submenu with two items, and a final item.
    // Hilfe gets one item. Each menu is pushed into model.Menus before its entries are added.
    auto menu = std::make_shared<project::cMenu>();
    menu->setName(QStringLiteral("hatMenuDatei"));
    menu->setCaption(QStringLiteral("Datei"));
    model.Menus.push_back(menu);
    menu->AddEntry(QStringLiteral("\u00d6ffnen"), project::cMenu::Item, QStringLiteral("-1"));
    menu->AddEntry(QStringLiteral("Speichern"), project::cMenu::Item, QStringLiteral("-1"));
    menu->AddEntry(project::cMenu::SeparatorCaption, project::cMenu::Separator, QStringLiteral("-1"));
    // The pointer AddEntry returns is used for the submenu's children; if it is null, the children
    // are skipped.
    project::cMenu* recent = menu->AddEntry(QStringLiteral("Zuletzt"), project::cMenu::Submenu, QStringLiteral("-1"));
    if (recent) {
        recent->AddEntry(QStringLiteral("Eins"), project::cMenu::Item, QStringLiteral("-1"));
        recent->AddEntry(QStringLiteral("Zwei"), project::cMenu::Item, QStringLiteral("-1"));
    }
    menu->AddEntry(QStringLiteral("Beenden"), project::cMenu::Item, QStringLiteral("-1"));
    auto help = std::make_shared<project::cMenu>();
    help->setName(QStringLiteral("hatMenuHilfe"));
    help->setCaption(QStringLiteral("Hilfe"));
    model.Menus.push_back(help);
    help->AddEntry(QStringLiteral("\u00dcber"), project::cMenu::Item, QStringLiteral("-1"));

    project::SqlSettings& sql = model.Sql;
    sql.SqlServer = QStringLiteral("localhost");
    sql.SqlUser = QStringLiteral("schueler");
    sql.SqlPassword = QStringLiteral("geheim");
    sql.SqlDatabase = QStringLiteral("schule");
    sql.SqlTable = QStringLiteral("noten");
    sql.SQLFunctionFlags[1] = true;
    sql.SQLFunctionFlags[3] = true;
}

// Four lambdas build geometry, string and number properties and whole widget elements. The
// top-level QWidget named Form gets the same canvas size as the Korvi window. Each item then
// becomes one widget named after it, placed at its absolute rectangle.
QString formText(const std::vector<BenchItem>& items, const QString& picturePath)
{
    QString ui;
    const auto rect = [](int x, int y, int w, int h) {
        return QStringLiteral("<property name=\"geometry\"><rect><x>%1</x><y>%2</y><width>%3</width>"
                              "<height>%4</height></rect></property>\n")
            .arg(x)
            .arg(y)
            .arg(w)
            .arg(h);
    };
    const auto text = [](const char* property, const QString& value) {
        return QStringLiteral("<property name=\"%1\"><string>%2</string></property>\n")
            .arg(QLatin1String(property), xmlEscaped(value));
    };
    const auto number = [](const char* property, int value) {
        return QStringLiteral("<property name=\"%1\"><number>%2</number></property>\n")
            .arg(QLatin1String(property))
            .arg(value);
    };
    // The body is inserted verbatim, so callers pass property XML and child widgets that are
    // already built.
    const auto widget = [&](const char* cls, const BenchItem& item, const QString& body) {
        return QStringLiteral("<widget class=\"%1\" name=\"%2\">\n").arg(QLatin1String(cls), item.name) +
               rect(item.left, item.top, item.width, item.height) + body + QStringLiteral("</widget>\n");
    };

    ui += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n<class>Form</class>\n"
                         "<widget class=\"QWidget\" name=\"Form\">\n");
    ui += rect(0, 0, layoutWidth(items), layoutHeight(items));
    for (const BenchItem& item : items) {
        switch (item.typeCode) {
        case 1:
            ui += widget("QLabel", item, text("text", QStringLiteral("Etikett ") + item.name) +
                                             QStringLiteral("<property name=\"alignment\"><set>Qt::AlignHCenter</set>"
                                                            "</property>\n"));
            break;
        case 2:
            ui += widget("QPushButton", item, text("text", QStringLiteral("Knopf ") + item.name));
            break;
        case 3:
            ui += widget("QLineEdit", item, text("text", QStringLiteral("Eingabe")));
            break;
        case 4:
            ui += widget("QTextEdit", item, text("plainText", QStringLiteral("Ein l\u00e4ngerer Text")));
            break;
        case 5:
            ui += widget("QPlainTextEdit", item, text("plainText", QStringLiteral("Ein l\u00e4ngerer Text")));
            break;
        case 6:
            ui += widget("QLineEdit", item,
                         text("text", QStringLiteral("geheim")) +
                             QStringLiteral("<property name=\"echoMode\"><enum>QLineEdit::Password</enum></property>\n"));
            break;
        case 7:
            ui += widget("QCheckBox", item, text("text", QStringLiteral("Schalter ") + item.name));
            break;
        case 8: {
            QString buttons;
            int k = 0;
            for (const QString& caption : {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Vielleicht")}) {
                // A temporary item with type 0 only feeds widget its name and place inside the
                // group. For k = 2 it is named with c and sits at top 42, matching radioEntries.
                const BenchItem button{0, item.name + QChar('a' + k), 4, 2 + 20 * k, 120, 20};
                buttons += widget("QRadioButton", button,
                                  text("text", caption) + (k == 0 ? QStringLiteral("<property name=\"checked\"><bool>"
                                                                                   "true</bool></property>\n")
                                                                  : QString()));
                ++k;
            }
            ui += widget("QWidget", item, buttons);
            break;
        }
        case 9: {
            QString entries;
            for (const QString& entry : ComboEntries)
                entries += QStringLiteral("<item>") + text("text", entry) + QStringLiteral("</item>\n");
            ui += widget("QComboBox", item, entries);
            break;
        }
        case 10:
            ui += widget("QSlider", item,
                         QStringLiteral("<property name=\"orientation\"><enum>Qt::Horizontal</enum></property>\n") +
                             number("minimum", 0) + number("maximum", 10) + number("value", 5));
            break;
        case 11:
            ui += widget("QProgressBar", item, number("maximum", 200) + number("value", 50));
            break;
        case 12: {
            // columnCount is the literal 3, so it must stay equal to the number of titles in
            // TableColumns.
            QString columns = number("rowCount", 3) + number("columnCount", 3);
            for (const QString& title : TableColumns)
                columns += QStringLiteral("<column>") + text("text", title) + QStringLiteral("</column>\n");
            ui += widget("QTableWidget", item, columns);
            break;
        }
        case 13:
            ui += widget("QLabel", item,
                         QStringLiteral("<property name=\"pixmap\"><pixmap>%1</pixmap></property>\n")
                             .arg(xmlEscaped(picturePath)));
            break;
        // Codes 14 and 15 both land here and show only a file name. Code 14 shows lied.wav; any
        // other code without a case would also land here and show film.avi.
        default:
            ui += widget("QLabel", item, text("text", item.typeCode == 14 ? QStringLiteral("lied.wav")
                                                                           : QStringLiteral("film.avi")));
            break;
        }
    }
    ui += QStringLiteral("</widget>\n<resources/>\n<connections/>\n</ui>\n");
    return ui;
}

} // namespace bench
