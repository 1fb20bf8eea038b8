#pragma once
// The database settings of the design and the three predefined database
// methods. The method texts live for the whole run; the settings belong to
// the design: a new project starts without them.
//
// The names of the connection method and of the predefined methods, with
// their parameters, are data here beside their texts: the generator writes
// them and the class's names keep them free from one owner.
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

// The method that connects to the database, written with the database code;
// it takes no parameters.
extern const QString ConnectionMethod;

// A predefined database method: "public " + returnType + " " + name + "(" +
// parameters + ")", whose body returns `returned`.
struct DatabaseMethod
{
    QString returnType;
    QString name;
    QString parameters; // "" for a method without parameters
    QString returned;

    // "int AnzahlDerTabellen()": the declaration after "public ".
    QString signature() const;
};

// The predefined methods are numbered 1 to 3, as SQLFunctionFlags and
// SQLFunctionCode.
constexpr int PredefinedMethodCount = 3;
// Predefined method i, 1 to PredefinedMethodCount.
const DatabaseMethod& predefinedMethod(int i);

// Settings with nothing set and no method chosen; the method texts are
// those of the given settings.
SqlSettings emptySqlSettings(const SqlSettings& current);

// Fills SQLFunctionCode[1..3] with the Java text of the three predefined
// database methods. Called once at start-up; the rest is left alone.
void InitSQLFunctions(SqlSettings& settings);

} // namespace project
