/*
 * Builds one comparison text from several parts of the model: the window size, the author, the KIV
 * string of each menu from index 1 on, the five SQL connection settings, and each SQL function's
 * flag and code from index 1 on. A NUL character separates the parts.
 */
#include "app/commands/ProjectSnapshot.h"

#include "project/DesignModel.h"

namespace app {

QString projectSnapshot(const project::DesignModel& model)
{
    QStringList parts{QString::number(model.WindowWidth), QString::number(model.WindowHeight), model.Author};
    for (std::size_t i = 1; i < model.Menus.size(); ++i)
        parts << model.Menus[i]->CreateKIVString(0);
    const project::SqlSettings& sql = model.Sql;
    parts << sql.SqlServer << sql.SqlUser << sql.SqlPassword << sql.SqlDatabase << sql.SqlTable;
    for (std::size_t i = 1; i < sql.SQLFunctionFlags.size(); ++i)
        parts << QString::number(sql.SQLFunctionFlags[i]) << sql.SQLFunctionCode[i];
    return parts.join(QChar(0));
}

} // namespace app
