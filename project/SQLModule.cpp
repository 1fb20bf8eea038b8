#include "project/SQLModule.h"

#include <QStringList>

namespace project {

namespace {

// Five CRLF-ended lines: the four lines of the method and an empty one.
QString javaMethod(const QString& signature, const QString& returnedExpression)
{
    const QStringList lines{
        QStringLiteral("    public ") + signature,
        QStringLiteral("    {"),
        QStringLiteral("        return ") + returnedExpression + QLatin1Char(';'),
        QStringLiteral("    }"),
        QString(),
    };
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace

SqlSettings emptySqlSettings(const SqlSettings& current)
{
    SqlSettings settings;
    settings.SQLFunctionCode = current.SQLFunctionCode;
    return settings;
}

void InitSQLFunctions(SqlSettings& settings)
{
    settings.SQLFunctionCode[1] =
        javaMethod(QStringLiteral("int AnzahlDerTabellen()"), QStringLiteral("hatDatenbank.tabellenanzahl()"));
    settings.SQLFunctionCode[2] = javaMethod(QStringLiteral("String NameDerTabelle(int pIndex)"),
                                             QStringLiteral("hatDatenbank.tabellenname(pIndex)"));
    settings.SQLFunctionCode[3] = javaMethod(QStringLiteral("int AnzahlDerEintraege()"),
                                             QStringLiteral("hatErgebnisliste.zeilenanzahl()"));
}

} // namespace project
