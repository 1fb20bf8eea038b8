/*
 * Ties the two checkable actions to what the design has. enableFor sets only the enabled state,
 * while the follow methods set tick and enabled together. generate passes only options that are
 * both ticked and enabled, so a ticked but disabled option stays out of the Java.
 */
#include "app/commands/CodeOptions.h"

#include "project/DesignModel.h"
#include "project/JavaGenerator.h"

#include <QAction>

namespace app {

CodeOptions::CodeOptions(QAction* includeMenu, QAction* includeSql) : m_menu(includeMenu), m_sql(includeSql) {}

bool CodeOptions::menuIncluded() const { return m_menu->isChecked() && m_menu->isEnabled(); }

bool CodeOptions::sqlIncluded() const { return m_sql->isChecked() && m_sql->isEnabled(); }

void CodeOptions::enableFor(const project::DesignModel& model) const
{
    m_menu->setEnabled(hasMenuBar(model));
    m_sql->setEnabled(hasDatabase(model));
}

void CodeOptions::followDesign(const project::DesignModel& model) const
{
    followMenuBar(model);
    followDatabase(model);
}

void CodeOptions::followMenuBar(const project::DesignModel& model) const
{
    const bool has = hasMenuBar(model);
    m_menu->setChecked(has);
    m_menu->setEnabled(has);
}

void CodeOptions::followDatabase(const project::DesignModel& model) const
{
    const bool has = hasDatabase(model);
    m_sql->setChecked(has);
    m_sql->setEnabled(has);
}

QString CodeOptions::generate(project::DesignModel& model) const
{
    return project::GenerateCode(model, menuIncluded(), sqlIncluded());
}

// For example, Menus of size 1 gives false and size 2 gives true.
bool CodeOptions::hasMenuBar(const project::DesignModel& model) { return model.Menus.size() > 1; }

// Any non-empty server text counts, even a single space.
bool CodeOptions::hasDatabase(const project::DesignModel& model) { return !model.Sql.SqlServer.isEmpty(); }

} // namespace app
