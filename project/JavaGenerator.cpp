#include "project/JavaGenerator.h"

#include "components/ComponentList.h"
#include "components/DesignComponent.h"
#include "platform/NumberText.h"
#include "project/ClassNames.h"
#include "project/DesignModel.h"
#include "project/ReportedText.h"
#include "project/SQLModule.h"

#include <QStringList>
#include <algorithm>
#include <exception>
#include <utility>

namespace project {

using components::CRLF;

const QString GenerateCodeTag = QStringLiteral("Main.File.Java.GenerateCode");

namespace {

// Every line ended by CRLF.
QString lines(const QStringList& list)
{
    QString text;
    for (const QString& line : list)
        text += line + CRLF;
    return text;
}

QString quoted(const QString& value) { return components::JavaText::stringLiteral(value); }

} // namespace

void JavaGenerator::addComponent(const components::DesignComponent& component) { m_components.push_back(&component); }

void JavaGenerator::addMenuBar(const DesignModel& model) { m_menuModel = &model; }

void JavaGenerator::addDatabase(const SqlSettings& sql) { m_database = &sql; }

namespace {

// The database start-up statements of the constructor.
QString databaseStart(const SqlSettings& sql)
{
    return lines({
        QStringLiteral("        hatDatenbank = new Datenbank();"),
        QStringLiteral("        hatErgebnisliste = null;"),
        QString(),
        QStringLiteral("        if (") + ConnectionMethod + QStringLiteral("())"),
        QStringLiteral("        {"),
        QStringLiteral("            hatDatenbank.sendeSQL(") + quoted(QStringLiteral("SELECT * FROM ") + sql.SqlTable) +
            QStringLiteral(");"),
        QStringLiteral("            hatErgebnisliste = hatDatenbank.ergebnis();"),
        QStringLiteral("        }"),
    });
}

QString databaseFields()
{
    return lines({
        QStringLiteral("    Datenbank hatDatenbank;"),
        QStringLiteral("    SQLErgebnisliste hatErgebnisliste;"),
    });
}

// The connection method and the chosen predefined methods.
QString databaseMethods(const SqlSettings& sql)
{
    const QStringList connection{quoted(sql.SqlDatabase), quoted(sql.SqlServer), quoted(sql.SqlUser),
                                 quoted(sql.SqlPassword)};
    QString text = lines({
        QStringLiteral("    public boolean ") + ConnectionMethod + QStringLiteral("()"),
        QStringLiteral("    {"),
        QStringLiteral("        String lFehler;"),
        QStringLiteral("        lFehler = hatDatenbank.verbindeMySQL(") + connection.join(QStringLiteral(", ")) +
            QStringLiteral(");"),
        QStringLiteral("        if(lFehler != \"\")"),
        QStringLiteral("            System.out.println(lFehler);"),
        QStringLiteral("        return lFehler == \"\";"),
        QStringLiteral("    }"),
        QString(),
    });
    for (int i = 1; i <= 3; ++i)
        if (sql.SQLFunctionFlags[i])
            text += sql.SQLFunctionCode[i];
    return text;
}

// The buffer is given its whole size at once: grown on the way, a text of
// megabytes moves to fresh memory, whose first touch costs more than the
// writing. The guess of the text per component is generous, and the last
// text's own size per component when that was more (many handlers).
constexpr qsizetype LeastTextPerComponent = 512;
qsizetype textPerComponent = LeastTextPerComponent;

// A text kept from the last run, so that the next one can be written into
// its memory once nobody else holds it: pages written before cost nothing to
// touch again. A kept text is handed out emptied, with at least the asked
// room.
QString reusedText(QString& kept, qsizetype room)
{
    QString text;
    if (kept.isDetached()) {
        text = std::move(kept);
        text.resize(0);
    }
    text.reserve(room);
    return text;
}

QString& lastText()
{
    static QString text;
    return text;
}

// The constructor statements and the methods of the components, written
// while the declarations are: each component's data is read once, not once
// per part, which counts in a design larger than the processor's caches.
struct ComponentParts
{
    QString init;
    QString events;
};

ComponentParts& keptParts()
{
    static ComponentParts parts;
    return parts;
}

// A failure of one part, held back until the text reaches that part: the
// failure reported is the one met first in the text's own order.
class HeldFailure
{
public:
    template <typename Write> void attempt(Write write)
    {
        if (m_failure)
            return;
        try {
            write();
        } catch (...) {
            m_failure = std::current_exception();
        }
    }
    void rethrow() const
    {
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    std::exception_ptr m_failure;
};

} // namespace

QString JavaGenerator::text(const SqlSettings& sql, int width, int height) const
{
    QStringList imports{
        QStringLiteral("import sum.ereignis.*;"),
        QStringLiteral("import sum.komponenten.*;"),
        QStringLiteral("import sum.multimedia.*;"),
    };
    if (!sql.SqlServer.isEmpty())
        imports << QStringLiteral("import sum.sql.*;");
    imports << QStringLiteral("//import sum.werkzeuge.*;") << QString();
    imports << QStringLiteral("public class SuMAnwendung extends EBAnwendung") << QStringLiteral("{")
            << QStringLiteral("    // Objekte");

    // The whole text goes into one buffer, part after part; the components'
    // constructor statements and methods wait in two more buffers, filled in
    // the same walk as the declarations. Nothing of megabyte size is copied
    // more than once.
    const auto count = static_cast<qsizetype>(m_components.size());
    const qsizetype room = textPerComponent * count;
    QString text = reusedText(lastText(), 4096 + room);
    ComponentParts& kept = keptParts();
    QString init = reusedText(kept.init, room);
    QString events = reusedText(kept.events, room);
    text += lines(imports);

    const qsizetype declarationsStart = text.size();
    HeldFailure initFailure;
    HeldFailure eventFailure;
    for (const components::DesignComponent* component : m_components) {
        const components::DesignComponent& c = *component;
        // The declarations come first: their failure is reported at once.
        text += c.CreateHeaderText();
        initFailure.attempt([&] { init += c.CreateInitText(c.Left(), c.Top()); });
        eventFailure.attempt([&] { events += c.CreateEventText(); });
    }
    const qsizetype componentText = text.size() - declarationsStart + init.size() + events.size();

    // The menu handlers are methods of the class as well: a name that one
    // of its other methods has is numbered away.
    cMenu::HandlerNames handlers;
    if (m_menuModel) {
        handlers = ClassNames::handlersBeside(m_menuModel->Menus, m_components, m_database);
        text += GetMenuCode(m_menuModel->Menus, QStringLiteral("init"), handlers);
    }
    if (m_database)
        text += databaseFields();
    text += CRLF;

    text += lines({
        QStringLiteral("    public SuMAnwendung()"),
        QStringLiteral("    {"),
        QStringLiteral("        // Initialisierung der Oberklasse"),
        QStringLiteral("        super(") + platform::intText(width) + QStringLiteral(", ") + platform::intText(height) +
            QStringLiteral(");"),
    });
    initFailure.rethrow();
    text += init;
    if (m_menuModel)
        text += GetMenuCode(m_menuModel->Menus, QStringLiteral("main"), handlers);
    if (m_database)
        text += databaseStart(*m_database);
    text += lines({QStringLiteral("    }"), QString()});

    eventFailure.rethrow();
    text += events;
    if (m_menuModel)
        text += GetMenuCode(m_menuModel->Menus, QStringLiteral("events"), handlers);
    if (m_database)
        text += databaseMethods(*m_database);
    text += QLatin1Char('}');
    if (count > 0)
        textPerComponent = std::max(LeastTextPerComponent, componentText / count + 32);
    kept.init = std::move(init);
    kept.events = std::move(events);
    lastText() = text;
    return text;
}

QString GenerateCode(DesignModel& model, bool includeMenu, bool includeSql)
{
    return reportedText(model, GenerateCodeTag, [&] {
        JavaGenerator generator;
        for (const auto& type : components::componentTypes())
            for (const components::DesignComponent* component : model.list(type.typeCode).visibleElements())
                generator.addComponent(*component);
        if (includeMenu)
            generator.addMenuBar(model);
        if (includeSql)
            generator.addDatabase(model.Sql);
        return generator.text(model.Sql, model.WindowWidth, model.WindowHeight);
    });
}

} // namespace project
