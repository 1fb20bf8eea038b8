#pragma once
// The commands of the menus "&Code", "&Funktionen" and "&?" besides the
// update and the about windows: the code window with the generated Java, the
// enabling of the two code options when "&Code" opens, the menu editor and
// the SQL wizard with the ticks they leave behind, and the help notice.
//
// "&Menü einbeziehen" and "&SQL einbeziehen" are checkable actions: a click
// toggles the tick by itself, so no command here touches it again.
#include "app/commands/CodeOptions.h"

#include <QPointer>

class QWidget;

namespace project {
class DesignModel;
class frmMenuGenerator;
}

namespace app {

class ModalRunner;

class CodeCommands
{
public:
    static const QString HelpText;

    // owner: the main window, over which the windows open.
    CodeCommands(project::DesignModel& model, ModalRunner& modal, QWidget* owner, CodeOptions options);
    ~CodeCommands();
    CodeCommands(const CodeCommands&) = delete;
    CodeCommands& operator=(const CodeCommands&) = delete;

    // Opening the menu "&Code".
    void mnuCode_Click();
    // "Code &generieren": a fresh code window, filled, coloured, shown modally.
    void mnuCodeGenerate_Click();
    // "&Menügenerator": the one menu editor of the run; afterwards the menu
    // option is ticked and enabled exactly when the design has a menu bar.
    void mnuFunctionsMenuGenerator_Click();
    // "&SQL Assistent": afterwards the SQL option is ticked and enabled
    // exactly when a server is set.
    void mnuFunctionsSQLGenerator_Click();
    // "&Hilfe".
    void mnuHelpHelp_Click();

private:
    project::DesignModel& m_model;
    ModalRunner& m_modal;
    QWidget* m_owner;
    CodeOptions m_options;
    // Kept for the whole run, so that it remembers where the user was.
    QPointer<project::frmMenuGenerator> m_menuGenerator;
};

} // namespace app
