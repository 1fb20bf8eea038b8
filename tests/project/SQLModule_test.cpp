/*
 * Checks InitSQLFunctions, which fills slots 1 to 3 of SQLFunctionCode with the Java texts of the
 * predefined database methods. It also ties each text to the name and parameters that
 * predefinedMethod gives for the same slot number. The call must leave the connection fields and
 * the SQLFunctionFlags as it found them.
 */
#include "project/SQLModule.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

TEST(SQLModuleTest, InitFillsTheThreeMethodTextsWithCrlfLines)
{
    project::SqlSettings settings;
    project::InitSQLFunctions(settings);

    // Slot 0 stays empty. The texts are numbered from 1, the same numbers predefinedMethod takes.
    EXPECT_TRUE(settings.SQLFunctionCode[0].isEmpty());
    // Each text is indented four spaces, ends every line with CRLF and closes with an empty line.
    EXPECT_EQ(settings.SQLFunctionCode[1], QStringLiteral("    public int AnzahlDerTabellen()\r\n"
                                                          "    {\r\n"
                                                          "        return hatDatenbank.tabellenanzahl();\r\n"
                                                          "    }\r\n"
                                                          "\r\n"));
    EXPECT_EQ(settings.SQLFunctionCode[2], QStringLiteral("    public String NameDerTabelle(int pIndex)\r\n"
                                                          "    {\r\n"
                                                          "        return hatDatenbank.tabellenname(pIndex);\r\n"
                                                          "    }\r\n"
                                                          "\r\n"));
    EXPECT_EQ(settings.SQLFunctionCode[3], QStringLiteral("    public int AnzahlDerEintraege()\r\n"
                                                          "    {\r\n"
                                                          "        return hatErgebnisliste.zeilenanzahl();\r\n"
                                                          "    }\r\n"
                                                          "\r\n"));
}

// The names and parameters the class's names are kept free by are those of
// the texts the generator writes.
TEST(SQLModuleTest, EachMethodsNameAndParametersAreThoseOfItsText)
{
    project::SqlSettings settings;
    project::InitSQLFunctions(settings);
    const QStringList names{QStringLiteral("AnzahlDerTabellen"), QStringLiteral("NameDerTabelle"),
                            QStringLiteral("AnzahlDerEintraege")};
    const QStringList parameters{QString(), QStringLiteral("int pIndex"), QString()};
    // i runs from 1 to PredefinedMethodCount, while names and parameters are indexed from 0, hence
    // i - 1. Since "    public " comes right before signature(), the signature starts with the
    // return type, as in "String NameDerTabelle(int pIndex)".
    for (int i = 1; i <= project::PredefinedMethodCount; ++i) {
        const project::DatabaseMethod& method = project::predefinedMethod(i);
        EXPECT_EQ(method.name, names[i - 1]);
        EXPECT_EQ(method.parameters, parameters[i - 1]);
        EXPECT_TRUE(settings.SQLFunctionCode[static_cast<std::size_t>(i)].startsWith(
            QStringLiteral("    public ") + method.signature() + QStringLiteral("\r\n")));
    }
    EXPECT_EQ(project::ConnectionMethod, QStringLiteral("VerbindeMitDatenbank"));
}

TEST(SQLModuleTest, InitLeavesTheConnectionSettingsAndFlagsAlone)
{
    project::SqlSettings fresh;
    project::InitSQLFunctions(fresh);
    EXPECT_TRUE(fresh.SqlServer.isEmpty() && fresh.SqlUser.isEmpty() && fresh.SqlPassword.isEmpty() &&
                fresh.SqlDatabase.isEmpty() && fresh.SqlTable.isEmpty());
    // A fresh SqlSettings has flags 1 to 3 false, and Init does not switch them on.
    EXPECT_FALSE(fresh.SQLFunctionFlags[1] || fresh.SQLFunctionFlags[2] || fresh.SQLFunctionFlags[3]);

    project::SqlSettings used;
    used.SqlServer = QStringLiteral("localhost");
    // A password holding a quote is kept exactly as set; Init neither escapes nor clears it.
    used.SqlPassword = QStringLiteral("ge\"heim");
    used.SQLFunctionFlags[2] = true;
    // Flag 2 set beforehand survives the call, so Init can run on settings already in use.
    project::InitSQLFunctions(used);
    EXPECT_EQ(used.SqlServer, QStringLiteral("localhost"));
    EXPECT_EQ(used.SqlPassword, QStringLiteral("ge\"heim"));
    EXPECT_TRUE(used.SQLFunctionFlags[2]);
}

} // namespace
