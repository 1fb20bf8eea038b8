#include "project/JavaImport.h"

#include "components/ComponentList.h"
#include "components/DesignComponent.h"
#include "components/RepaintBatch.h"
#include "components/cRadioButton.h"
#include "components/dTabelle.h"
#include "platform/Collection.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"
#include "project/DesignModel.h"
#include "project/JavaSearch.h"
#include "project/ReportedText.h"

#include <algorithm>
#include <map>
#include <vector>

namespace project {

const QString AnalyseCodeTag = QStringLiteral("Main.File.Import.Analyse");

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

QString singleBackslashes(QString path) { return path.replace(QStringLiteral("\\\\"), QStringLiteral("\\")); }

int16_t sum16(int a, int b) { return platform::toInt16(double(a) + b); }

class Importer
{
public:
    Importer(DesignModel& model, const QString& text) : m_model(model), m_text(text)
    {
        m_text.replace(QLatin1Char('\t'), QStringLiteral("    "));
    }

    void run()
    {
        readWindowSize();
        for (const ImportedClass& c : importedClasses())
            for (const QString& entry : terminatedPieces(GetAllLines(m_model, m_text, c.javaClass)))
                readEntry(c, platform::splitPieces(entry, QStringLiteral(",")));
        readConnection();
        m_model.formResize();
    }

private:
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
        m_model.WindowWidth = platform::valueToInt16(platform::fieldAt(size, 0));
        m_model.WindowHeight = platform::valueToInt16(platform::fieldAt(size, 1));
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
        components::ComponentList& list = m_model.list(c.typeCode);
        DesignComponent* element = list.load(list.count());
        const QString name = field(fields, 0);
        if (c.shape == Shape::RadioGroup) {
            readRadioGroup(element, name);
            return;
        }
        if (c.shape == Shape::Sound || c.shape == Shape::Film)
            element->Move(0, 0, 64, 64);
        else
            element->Move(number(fields, 1), number(fields, 2), number(fields, 3), number(fields, 4));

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
            element->setProperty(QStringLiteral("File"), singleBackslashes(field(fields, 5)));
            break;
        case Shape::Sound:
            element->setProperty(QStringLiteral("File"),
                                 singleBackslashes(value(name, QStringLiteral("ladeTon"), QString())));
            break;
        case Shape::Film:
            element->setProperty(QStringLiteral("File"), singleBackslashes(field(fields, 1)));
            break;
        default:
            break;
        }
        element->setProperty(QStringLiteral("ObjectName"), name);
        if (c.typeCode == 1)
            readLabelSetters(element, name);
        element->setVisible(true);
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
        cRadioButton button;
        button.setWidth(platform::valueToInt16(field(fields, 3)));
        button.setHeight(platform::valueToInt16(field(fields, 4)));
        button.setLeft(platform::valueToInt16(field(fields, 1)));
        button.setTop(platform::valueToInt16(field(fields, 2)));
        button.setCaption(field(fields, 5));
        button.setObjectName(field(fields, 0));
        m_radioButtons.push_back(button);
    }

    void readRadioGroup(DesignComponent* group, const QString& name)
    {
        group->setProperty(QStringLiteral("ObjectName"), name);
        group->setVisible(true);
        std::vector<cRadioButton> members;
        for (const QString& member : terminatedPieces(GetValues(m_model, m_text, name, QStringLiteral("fuegeEin"))))
            for (const cRadioButton& b : m_radioButtons)
                if (b.ObjectName() == member)
                    members.push_back(b);
        if (members.empty()) {
            group->setVisible(false);
            return;
        }

        int16_t left = members[0].Left(), top = members[0].Top();
        int16_t right = sum16(left, members[0].Width()), bottom = sum16(top, members[0].Height());
        for (const cRadioButton& b : members) {
            left = std::min(left, b.Left());
            top = std::min(top, b.Top());
            right = std::max(right, sum16(b.Left(), b.Width()));
            bottom = std::max(bottom, sum16(b.Top(), b.Height()));
        }
        group->setProperty(QStringLiteral("Left"), left);
        group->setProperty(QStringLiteral("Top"), top);
        group->setProperty(QStringLiteral("Width"), sum16(right, -left));
        group->setProperty(QStringLiteral("Height"), sum16(bottom, -top));

        const float groupLeft = platform::valueToSingle(group->getProperty(QStringLiteral("Left")));
        const float groupTop = platform::valueToSingle(group->getProperty(QStringLiteral("Top")));
        for (cRadioButton b : members) {
            b.setLeft(platform::toInt16(b.Left() - groupLeft));
            b.setTop(platform::toInt16(b.Top() - groupTop));
            QString entries = platform::valueToText(group->getProperty(QStringLiteral("OptionButtons")));
            if (!entries.isEmpty())
                entries += platform::EntrySeparator;
            group->setProperty(QStringLiteral("OptionButtons"), entries + b.toEntry());
        }
    }

    void readConnection()
    {
        const QStringList pieces =
            platform::splitPieces(value(QString(), QStringLiteral("verbindeMySQL"), QString()), QStringLiteral(","));
        if (pieces.isEmpty())
            return;
        SqlSettings& sql = m_model.Sql;
        sql.SqlDatabase = field(pieces, 0);
        sql.SqlServer = field(pieces, 1);
        sql.SqlUser = field(pieces, 2);
        sql.SqlPassword = field(pieces, 3);
    }

    DesignModel& m_model;
    QString m_text;
    std::vector<cRadioButton> m_radioButtons;
};

} // namespace

void AnalyseCode(DesignModel& model, const QString& javaText)
{
    model.newProject();
    reportedText(model, AnalyseCodeTag, [&] {
        Importer(model, javaText).run();
        model.loadCompleted();
        return QString();
    });
}

} // namespace project
