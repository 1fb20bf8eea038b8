#pragma once
// The database settings of the design and the three predefined database
// methods. The method texts live for the whole run; the settings belong to
// the design: a new project starts without them.
#include <QString>
#include <array>

namespace project {

struct SqlSettings
{
    QString SqlServer;
    QString SqlUser;
    QString SqlPassword;
    QString SqlDatabase;
    QString SqlTable;
    // Indexed 1 to 3; element 0 is unused.
    std::array<bool, 4> SQLFunctionFlags{};
    std::array<QString, 4> SQLFunctionCode;
};

// Settings with nothing set and no method chosen; the method texts are
// those of the given settings.
SqlSettings emptySqlSettings(const SqlSettings& current);

// Fills SQLFunctionCode[1..3] with the Java text of the three predefined
// database methods. Called once at start-up; the rest is left alone.
void InitSQLFunctions(SqlSettings& settings);

} // namespace project
