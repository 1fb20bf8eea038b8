#include "project/SQLModule.h"

#include <gtest/gtest.h>

namespace {

TEST(SQLModuleTest, InitFillsTheThreeMethodTextsWithCrlfLines)
{
    project::SqlSettings settings;
    project::InitSQLFunctions(settings);

    EXPECT_TRUE(settings.SQLFunctionCode[0].isEmpty());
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

TEST(SQLModuleTest, InitLeavesTheConnectionSettingsAndFlagsAlone)
{
    project::SqlSettings fresh;
    project::InitSQLFunctions(fresh);
    EXPECT_TRUE(fresh.SqlServer.isEmpty() && fresh.SqlUser.isEmpty() && fresh.SqlPassword.isEmpty() &&
                fresh.SqlDatabase.isEmpty() && fresh.SqlTable.isEmpty());
    EXPECT_FALSE(fresh.SQLFunctionFlags[1] || fresh.SQLFunctionFlags[2] || fresh.SQLFunctionFlags[3]);

    project::SqlSettings used;
    used.SqlServer = QStringLiteral("localhost");
    used.SqlPassword = QStringLiteral("ge\"heim");
    used.SQLFunctionFlags[2] = true;
    project::InitSQLFunctions(used);
    EXPECT_EQ(used.SqlServer, QStringLiteral("localhost"));
    EXPECT_EQ(used.SqlPassword, QStringLiteral("ge\"heim"));
    EXPECT_TRUE(used.SQLFunctionFlags[2]);
}

} // namespace
