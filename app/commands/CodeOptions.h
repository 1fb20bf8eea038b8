#pragma once
// The two options of the "&Code" menu, "&Menü einbeziehen" and "&SQL
// einbeziehen", and what they mean for the generated Java. An option counts
// only while its entry is both ticked and enabled. The enabled state is
// worked out when the menu opens, and whenever a design is opened or
// imported or its menu bar or database is made: a command outside the menu
// (an export) sees the state of the design in front of it.
#include <QString>

class QAction;

namespace project {
class DesignModel;
}

namespace app {

class CodeOptions
{
public:
    CodeOptions(QAction* includeMenu, QAction* includeSql);

    QAction* includeMenu() const { return m_menu; }
    QAction* includeSql() const { return m_sql; }

    bool menuIncluded() const;
    bool sqlIncluded() const;

    // Opening the menu: the menu option is enabled exactly when the design
    // has a menu bar, the SQL option exactly when a server is set. The ticks
    // stay.
    void enableFor(const project::DesignModel& model) const;

    // A design that is new, opened or imported: each option is ticked and
    // enabled exactly when the design has what it includes.
    void followDesign(const project::DesignModel& model) const;
    // After the menu editor and the SQL wizard: the one option they are
    // about, ticked and enabled by what the design now has.
    void followMenuBar(const project::DesignModel& model) const;
    void followDatabase(const project::DesignModel& model) const;

    // The Java text of the design with the options in force; "" when the
    // generator failed (it has reported the failure).
    QString generate(project::DesignModel& model) const;

    // Whether the design has a menu bar (position 0 is the placeholder) and
    // whether a database server is set.
    static bool hasMenuBar(const project::DesignModel& model);
    static bool hasDatabase(const project::DesignModel& model);

private:
    QAction* m_menu;
    QAction* m_sql;
};

} // namespace app
