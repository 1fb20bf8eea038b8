/*
 * Keeps the three predefined database methods in a static table and turns each into Java method
 * text for the 1-based code slots of the settings. emptySqlSettings carries those texts over, so
 * settings that are reset still hold them.
 */
#include "project/SQLModule.h"

#include <QStringList>

namespace project {

const QString ConnectionMethod = QStringLiteral("VerbindeMitDatenbank");

namespace {

// Five CRLF-ended lines: the four lines of the method and an empty one.
QString javaMethod(const DatabaseMethod& method)
{
    // For method 1 this gives "    public int AnzahlDerTabellen()", "    {", "        return
    // hatDatenbank.tabellenanzahl();", "    }" and an empty line.
    const QStringList lines{
        QStringLiteral("    public ") + method.signature(),
        QStringLiteral("    {"),
        QStringLiteral("        return ") + method.returned + QLatin1Char(';'),
        QStringLiteral("    }"),
        QString(),
    };
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace

QString DatabaseMethod::signature() const
{
    return returnType + QLatin1Char(' ') + name + QLatin1Char('(') + parameters + QLatin1Char(')');
}

const DatabaseMethod& predefinedMethod(int i)
{
    static const std::array<DatabaseMethod, PredefinedMethodCount> methods{{
        {QStringLiteral("int"), QStringLiteral("AnzahlDerTabellen"), QString(),
         QStringLiteral("hatDatenbank.tabellenanzahl()")},
        {QStringLiteral("String"), QStringLiteral("NameDerTabelle"), QStringLiteral("int pIndex"),
         QStringLiteral("hatDatenbank.tabellenname(pIndex)")},
        {QStringLiteral("int"), QStringLiteral("AnzahlDerEintraege"), QString(),
         QStringLiteral("hatErgebnisliste.zeilenanzahl()")},
    }};
    // The table is 0-based and i is 1-based. For i outside 1..3, at() throws std::out_of_range: i
    // = 0 becomes index -1, which the cast wraps to a huge size.
    return methods.at(static_cast<std::size_t>(i - 1));
}

SqlSettings emptySqlSettings(const SqlSettings& current)
{
    SqlSettings settings;
    // Server, user, password, database and table start empty, and every flag starts false.
    settings.SQLFunctionCode = current.SQLFunctionCode;
    return settings;
}

void InitSQLFunctions(SqlSettings& settings)
{
    // Slot 0 is never written.
    for (int i = 1; i <= PredefinedMethodCount; ++i)
        settings.SQLFunctionCode[static_cast<std::size_t>(i)] = javaMethod(predefinedMethod(i));
}

} // namespace project
