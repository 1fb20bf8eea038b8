#include "project/JavaGenerator.h"

#include "components/ComponentList.h"
#include "components/DesignComponent.h"
#include "platform/NumberText.h"
#include "project/DesignModel.h"
#include "project/ReportedText.h"

#include <QStringList>
#include <algorithm>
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

QString quoted(const QString& value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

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
        QStringLiteral("        if (VerbindeMitDatenbank())"),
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
        QStringLiteral("    public boolean VerbindeMitDatenbank()"),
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

// The last text, kept so that the next one can be written into its memory
// once nobody else holds it: pages written before cost nothing to touch again.
QString& lastText()
{
    static QString text;
    return text;
}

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

    // The whole text goes into one buffer, part after part, each component
    // visited once per part; nothing of megabyte size is copied again.
    QString text;
    if (lastText().isDetached()) {
        text = std::move(lastText());
        text.resize(0);
    }
    const auto count = static_cast<qsizetype>(m_components.size());
    text.reserve(4096 + textPerComponent * count);
    text += lines(imports);

    // Each component's part of one section, in the components' order.
    qsizetype componentText = 0;
    const auto addEach = [&](const auto& part) {
        const qsizetype before = text.size();
        for (const components::DesignComponent* component : m_components)
            text += part(*component);
        componentText += text.size() - before;
    };

    addEach([](const components::DesignComponent& c) { return c.CreateHeaderText(); });
    if (m_menuModel)
        text += GetMenuCode(m_menuModel->Menus, QStringLiteral("init"));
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
    addEach([](const components::DesignComponent& c) { return c.CreateInitText(c.Left(), c.Top()); });
    if (m_menuModel)
        text += GetMenuCode(m_menuModel->Menus, QStringLiteral("main"));
    if (m_database)
        text += databaseStart(*m_database);
    text += lines({QStringLiteral("    }"), QString()});

    addEach([](const components::DesignComponent& c) { return c.CreateEventText(); });
    if (m_menuModel)
        text += GetMenuCode(m_menuModel->Menus, QStringLiteral("events"));
    if (m_database)
        text += databaseMethods(*m_database);
    text += QLatin1Char('}');
    if (count > 0)
        textPerComponent = std::max(LeastTextPerComponent, componentText / count + 32);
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
