#include "project/JavaGenerator.h"

#include "components/ComponentList.h"
#include "components/DesignComponent.h"
#include "platform/NumberText.h"
#include "project/DesignModel.h"
#include "project/ReportedText.h"

#include <QStringList>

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

void JavaGenerator::addComponent(const components::DesignComponent& component)
{
    m_declarations += component.CreateHeaderText();
    m_constructor += component.CreateInitText(component.Left(), component.Top());
    m_methods += component.CreateEventText();
}

void JavaGenerator::addMenuBar(const DesignModel& model)
{
    m_declarations += GetMenuCode(model.Menus, QStringLiteral("init"));
    m_constructor += GetMenuCode(model.Menus, QStringLiteral("main"));
    m_methods += GetMenuCode(model.Menus, QStringLiteral("events"));
}

void JavaGenerator::addDatabase(const SqlSettings& sql)
{
    m_constructor += lines({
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
    m_declarations += lines({
        QStringLiteral("    Datenbank hatDatenbank;"),
        QStringLiteral("    SQLErgebnisliste hatErgebnisliste;"),
    });
    const QStringList connection{quoted(sql.SqlDatabase), quoted(sql.SqlServer), quoted(sql.SqlUser),
                                 quoted(sql.SqlPassword)};
    m_methods += lines({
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
            m_methods += sql.SQLFunctionCode[i];
}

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

    return lines(imports) +
           lines({
               QStringLiteral("public class SuMAnwendung extends EBAnwendung"),
               QStringLiteral("{"),
               QStringLiteral("    // Objekte"),
           }) +
           m_declarations + CRLF +
           lines({
               QStringLiteral("    public SuMAnwendung()"),
               QStringLiteral("    {"),
               QStringLiteral("        // Initialisierung der Oberklasse"),
               QStringLiteral("        super(") + platform::intText(width) + QStringLiteral(", ") +
                   platform::intText(height) + QStringLiteral(");"),
           }) +
           m_constructor + lines({QStringLiteral("    }"), QString()}) + m_methods + QLatin1Char('}');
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
