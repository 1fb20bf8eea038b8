#include "project/JavaImport.h"

#include "components/ComponentList.h"
#include "components/DesignComponent.h"
#include "components/RepaintBatch.h"
#include "components/cRadioButton.h"
#include "components/dTabelle.h"
#include "platform/Collection.h"
#include "platform/Notices.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"
#include "project/ClassNames.h"
#include "project/DesignDraft.h"
#include "project/DesignModel.h"
#include "project/JavaSearch.h"
#include "project/ReportedText.h"
#include "project/SQLModule.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <vector>

namespace project {

const QString AnalyseCodeTag = QStringLiteral("Main.File.Import.Analyse");
const QString EmptyJavaMessage = QStringLiteral("Die Datei ist leer.\r\nDer Import wird abgebrochen!");
const QString NoComponentMessage = QStringLiteral("Die Datei enthält keine Komponente, die importiert werden kann.\r\n"
                                                  "Der Import wird abgebrochen!");
const QString LeftOutHeading = QStringLiteral("Beim Import wurde nicht übernommen:");

namespace {

using components::DesignComponent;
using components::cRadioButton;

// What a construction line of a Java class gives its component.
enum class Shape {
    Captioned, // Caption from the fifth argument
    Password,  // mask character and setzeInhalt
    RadioButton,
    RadioGroup,
    Table,   // Rows, and Columns from the title calls
    Picture, // File from the fifth argument
    Sound,   // File from ladeTon, placed at the origin
    Film,    // File from the first argument, placed at the origin
};

struct ImportedClass
{
    QString javaClass;
    int typeCode; // 0 for the radio buttons, which have no list
    Shape shape;
};

// In the order in which they are read: the radio buttons must be known
// before their groups.
const std::vector<ImportedClass>& importedClasses()
{
    static const std::vector<ImportedClass> classes{
        {QStringLiteral("Etikett"), 1, Shape::Captioned},
        {QStringLiteral("Knopf"), 2, Shape::Captioned},
        {QStringLiteral("Textfeld"), 3, Shape::Captioned},
        {QStringLiteral("Zeichenbereich"), 4, Shape::Captioned},
        {QStringLiteral("Zeilenbereich"), 5, Shape::Captioned},
        {QStringLiteral("Kennwortfeld"), 6, Shape::Password},
        {QStringLiteral("Schalter"), 7, Shape::Captioned},
        {QStringLiteral("Radioknopf"), 0, Shape::RadioButton},
        {QStringLiteral("Radiogruppe"), 8, Shape::RadioGroup},
        {QStringLiteral("Tabelle"), 12, Shape::Table},
        {QStringLiteral("Bild"), 13, Shape::Picture},
        {QStringLiteral("Ton"), 14, Shape::Sound},
        {QStringLiteral("Film"), 15, Shape::Film},
    };
    return classes;
}

// The pieces of a list ended by the character 0; the empty piece after the
// last one is no piece.
QStringList terminatedPieces(const QString& list)
{
    QStringList pieces = platform::splitEntries(list);
    if (!pieces.isEmpty())
        pieces.removeLast();
    return pieces;
}

int32_t sum32(double a, double b) { return platform::toInt32(a + b); }

// A radio button as its construction line gives it: its place on the canvas
// is a 32-bit position like any component's; the button keeps its size,
// and later its place within its group.
struct ImportedButton
{
    cRadioButton button;
    int32_t left = 0;
    int32_t top = 0;
};

// The Java classes the import does not read, with their kind for the notice.
const QStringList& classesNotRead()
{
    static const QStringList classes{QStringLiteral("Auswahl"), QStringLiteral("Regler"),
                                     QStringLiteral("Fortschrittsbalken")};
    return classes;
}

class Importer
{
public:
    Importer(DesignModel& model, const QString& text)
        : m_model(model), m_text(withoutTabs(text)), m_draft(model)
    {
    }

    void run()
    {
        readWindowSize();
        for (const ImportedClass& c : importedClasses())
            for (const QString& entry : terminatedPieces(GetAllLines(m_model, m_text.text(), c.javaClass)))
                readEntry(c, platform::splitPieces(entry, QStringLiteral(",")));
        noteButtonsWithoutGroup();
        for (const QString& javaClass : classesNotRead())
            for (const QString& entry : terminatedPieces(GetAllLines(m_model, m_text.text(), javaClass)))
                m_leftOut << field(platform::splitPieces(entry, QStringLiteral(",")), 0) + QStringLiteral(" (") +
                                 javaClass + QLatin1Char(')');
        readConnection();
        noteMenuBarAndDatabase();
    }

    DesignDraft& draft() { return m_draft; }
    // What the design does not take over, one line each: name and kind.
    const QStringList& leftOut() const { return m_leftOut; }

private:
    static QString withoutTabs(QString text) { return text.replace(QLatin1Char('\t'), QStringLiteral("    ")); }
    static QString field(const QStringList& fields, int n) { return platform::fieldAt(fields, n).trimmed(); }
    static double number(const QStringList& fields, int n) { return platform::valueToSingle(field(fields, n)); }

    QString value(const QString& object, const QString& method, const QString& defaultValue)
    {
        return GetValue(m_model, m_text, object, method, defaultValue);
    }

    void readWindowSize()
    {
        const QStringList size =
            platform::splitPieces(value(QString(), QStringLiteral("super"), QStringLiteral("640, 480")).remove(QLatin1Char(' ')),
                        QStringLiteral(","));
        m_draft.WindowWidth = platform::valueToInt16(platform::fieldAt(size, 0));
        m_draft.WindowHeight = platform::valueToInt16(platform::fieldAt(size, 1));
    }

    void readEntry(const ImportedClass& c, const QStringList& fields)
    {
        if (c.shape == Shape::RadioButton) {
            readRadioButton(fields);
            return;
        }
        // The preview is painted once, when the component is complete (a
        // group with all its members).
        components::RepaintBatch batch;
        components::ComponentList& list = m_draft.list(c.typeCode);
        DesignComponent* element = list.load(list.count());
        const QString name = field(fields, 0);
        if (c.shape == Shape::RadioGroup) {
            readRadioGroup(element, name);
            return;
        }
        if (c.shape == Shape::Sound || c.shape == Shape::Film) {
            element->Move(0, 0, 64, 64);
            m_leftOut << name + QStringLiteral(" (") + c.javaClass + QStringLiteral("): Position und Größe");
        } else {
            const double left = number(fields, 1);
            const double top = number(fields, 2);
            // The project file stores a position as a 32-bit whole number:
            // one it could not store fails here (6), not at the next save.
            platform::toInt32(left);
            platform::toInt32(top);
            element->Move(left, top, number(fields, 3), number(fields, 4));
        }

        switch (c.shape) {
        case Shape::Captioned:
            element->setProperty(QStringLiteral("Caption"), field(fields, 5));
            break;
        case Shape::Password:
            element->setProperty(QStringLiteral("PassChar"), maskCharacter(fields));
            element->setProperty(QStringLiteral("Caption"), value(name, QStringLiteral("setzeInhalt"), QString()));
            break;
        case Shape::Table:
            element->setProperty(QStringLiteral("Rows"), field(fields, 5));
            element->setProperty(QStringLiteral("Columns"), tableColumns(name, field(fields, 6)));
            break;
        case Shape::Picture:
            element->setProperty(QStringLiteral("File"), field(fields, 5));
            break;
        case Shape::Sound:
            element->setProperty(QStringLiteral("File"), value(name, QStringLiteral("ladeTon"), QString()));
            break;
        case Shape::Film:
            element->setProperty(QStringLiteral("File"), field(fields, 1));
            break;
        default:
            break;
        }
        element->setProperty(QStringLiteral("ObjectName"), name);
        if (c.typeCode == 1)
            readLabelSetters(element, name);
        m_draft.keep(element);
    }

    void readLabelSetters(DesignComponent* label, const QString& name)
    {
        QString align = value(name, QStringLiteral("setzeAusrichtung"), QStringLiteral("0"));
        static const std::map<QString, QString> words{{QStringLiteral("ausrichtung.links"), QStringLiteral("0")},
                                                      {QStringLiteral("ausrichtung.mitte"), QStringLiteral("1")},
                                                      {QStringLiteral("ausrichtung.rechts"), QStringLiteral("2")}};
        const auto word = words.find(align.toLower());
        if (word != words.end())
            align = word->second;
        label->setProperty(QStringLiteral("Align"), align);
        label->setProperty(QStringLiteral("FontSize"), value(name, QStringLiteral("setzeSchriftgroesse"),
                                                             QStringLiteral("8")));
    }

    // The mask character stands between single quotes after the size; it
    // may itself be a comma, so the rest of the arguments is taken whole.
    static QString maskCharacter(const QStringList& fields)
    {
        platform::fieldAt(fields, 5); // fails like the other classes when it is missing
        const QString quoted = fields.mid(5).join(QLatin1Char(',')).trimmed();
        if (quoted.size() >= 3 && quoted.startsWith(QLatin1Char('\'')))
            return quoted.mid(1, 1);
        return quoted;
    }

    // One entry per column; the titles come from the setzeSpaltentitelAn
    // calls ("title, column"), split at their last comma since a title may
    // hold one.
    QString tableColumns(const QString& name, const QString& countText)
    {
        const int count = platform::valueToInt16(countText);
        QStringList titles;
        for (int i = 0; i < count; ++i)
            titles << QString();
        const QString calls = GetValues(m_model, m_text, name, QStringLiteral("setzeSpaltentitelAn"));
        for (const QString& call : terminatedPieces(calls)) {
            const qsizetype comma = call.lastIndexOf(QLatin1Char(','));
            double column = 0;
            if (comma < 0 || !platform::parseNumber(call.mid(comma + 1), &column))
                continue;
            const int index = static_cast<int>(column) - 1;
            if (index >= 0 && index < count && column == index + 1)
                titles[index] = call.left(comma);
        }
        // An empty title would stop the code generation: a column the Java
        // gives none keeps the table's default name for its place.
        for (int i = 0; i < count; ++i)
            if (titles[i].isEmpty())
                titles[i] = components::dTabelle::defaultColumnTitle(i);
        return platform::joinEntries(titles);
    }

    void readRadioButton(const QStringList& fields)
    {
        ImportedButton b;
        b.button.setWidth(platform::valueToInt16(field(fields, 3)));
        b.button.setHeight(platform::valueToInt16(field(fields, 4)));
        b.left = platform::valueToInt32(field(fields, 1));
        b.top = platform::valueToInt32(field(fields, 2));
        b.button.setCaption(field(fields, 5));
        b.button.setObjectName(field(fields, 0));
        m_buttonsByName[b.button.ObjectName()].push_back(m_radioButtons.size());
        m_radioButtons.push_back(b);
        m_buttonInGroup.push_back(false);
    }

    // The members are collected first and the group's value is set once:
    // the work grows with the number of members, not with its square.
    void readRadioGroup(DesignComponent* group, const QString& name)
    {
        group->setProperty(QStringLiteral("ObjectName"), name);
        std::vector<ImportedButton> members;
        for (const QString& member : terminatedPieces(GetValues(m_model, m_text, name, QStringLiteral("fuegeEin")))) {
            const auto named = m_buttonsByName.constFind(member);
            if (named == m_buttonsByName.constEnd())
                continue;
            for (size_t index : *named) {
                members.push_back(m_radioButtons[index]);
                m_buttonInGroup[index] = true;
            }
        }
        // A group without members stays a hidden element of its list.
        if (members.empty()) {
            m_leftOut << name + QStringLiteral(" (Radiogruppe ohne Radioknöpfe)");
            return;
        }

        int32_t left = members[0].left, top = members[0].top;
        int32_t right = sum32(left, members[0].button.Width()), bottom = sum32(top, members[0].button.Height());
        for (const ImportedButton& b : members) {
            left = std::min(left, b.left);
            top = std::min(top, b.top);
            right = std::max(right, sum32(b.left, b.button.Width()));
            bottom = std::max(bottom, sum32(b.top, b.button.Height()));
        }
        group->setProperty(QStringLiteral("Left"), left);
        group->setProperty(QStringLiteral("Top"), top);
        group->setProperty(QStringLiteral("Width"), sum32(right, -double(left)));
        group->setProperty(QStringLiteral("Height"), sum32(bottom, -double(top)));

        const float groupLeft = platform::valueToSingle(group->getProperty(QStringLiteral("Left")));
        const float groupTop = platform::valueToSingle(group->getProperty(QStringLiteral("Top")));
        QStringList entries;
        entries.reserve(static_cast<qsizetype>(members.size()));
        for (ImportedButton b : members) {
            b.button.setLeft(platform::toInt16(b.left - double(groupLeft)));
            b.button.setTop(platform::toInt16(b.top - double(groupTop)));
            entries << b.button.toEntry();
        }
        group->setProperty(QStringLiteral("OptionButtons"), platform::joinEntries(entries));
        m_draft.keep(group);
    }

    void noteButtonsWithoutGroup()
    {
        for (size_t i = 0; i < m_radioButtons.size(); ++i)
            if (!m_buttonInGroup[i])
                m_leftOut << m_radioButtons[i].button.ObjectName() + QStringLiteral(" (Radioknopf)");
    }

    // The menu bar and the database settings besides the connection are not
    // read; what the text holds of them leads the notice, before the
    // components, so that a long list does not hide it.
    void noteMenuBarAndDatabase()
    {
        QStringList notes;
        for (const QString& entry : terminatedPieces(GetAllLines(m_model, m_text.text(), QStringLiteral("Menue"))))
            notes << field(platform::splitPieces(entry, QStringLiteral(",")), 0) +
                         QStringLiteral(" (Men\u00FC der Men\u00FCleiste)");
        const QString query = value(QStringLiteral("hatDatenbank"), QStringLiteral("sendeSQL"), QString());
        const QString select = QStringLiteral("SELECT * FROM ");
        if (query.startsWith(select) && !query.mid(select.size()).trimmed().isEmpty())
            notes << query.mid(select.size()).trimmed() + QStringLiteral(" (Tabelle der Datenbank)");
        for (int i = 1; i <= PredefinedMethodCount; ++i) {
            // The method's first line, as the generator writes it.
            const DatabaseMethod& method = predefinedMethod(i);
            if (m_text.text().contains(QStringLiteral("public ") + method.signature()))
                notes << method.name + QStringLiteral(" (vordefinierte Datenbankabfrage)");
        }
        m_leftOut = notes + m_leftOut;
    }

    void readConnection()
    {
        const QStringList pieces =
            platform::splitPieces(value(QString(), QStringLiteral("verbindeMySQL"), QString()), QStringLiteral(","));
        if (pieces.isEmpty())
            return;
        SqlSettings& sql = m_draft.Sql;
        sql.SqlDatabase = field(pieces, 0);
        sql.SqlServer = field(pieces, 1);
        sql.SqlUser = field(pieces, 2);
        sql.SqlPassword = field(pieces, 3);
    }

    DesignModel& m_model;
    SearchedText m_text;
    DesignDraft m_draft;
    std::vector<ImportedButton> m_radioButtons;
    std::vector<bool> m_buttonInGroup;
    QHash<QString, std::vector<size_t>> m_buttonsByName;
    QStringList m_leftOut;
};

} // namespace

QString leftOutNotice(const QStringList& leftOut)
{
    return platform::listNotice(LeftOutHeading, leftOut, LeftOutLinesShown);
}

bool AnalyseCode(DesignModel& model, const QString& javaText)
{
    const auto refuse = [&](const QString& message) {
        model.notices().messageBox(message, platform::Notices::Icon::Critical, QStringLiteral("Fehler"),
                                   platform::Notices::Buttons::Ok);
    };
    if (javaText.isEmpty()) {
        refuse(EmptyJavaMessage);
        return false;
    }
    bool replaced = false;
    QStringList leftOut;
    QString namesToChange;
    reportedText(model, AnalyseCodeTag, [&] {
        Importer importer(model, javaText);
        importer.run();
        if (importer.draft().kept().empty()) {
            refuse(NoComponentMessage);
            return QString();
        }
        model.replaceWith(importer.draft());
        replaced = true;
        leftOut = importer.leftOut();
        namesToChange = ClassNames(model).namesToChangeNotice();
        return QString();
    });
    if (!replaced)
        return false;
    // One notice: what was left out, then the names to change.
    QStringList notice;
    if (!leftOut.isEmpty())
        notice << leftOutNotice(leftOut);
    if (!namesToChange.isEmpty())
        notice << namesToChange;
    if (!notice.isEmpty())
        model.notices().messageBox(notice.join(QStringLiteral("\r\n\r\n")),
                                   namesToChange.isEmpty() ? platform::Notices::Icon::Information
                                                           : platform::Notices::Icon::Exclamation,
                                   QString(), platform::Notices::Buttons::Ok);
    return true;
}

} // namespace project
