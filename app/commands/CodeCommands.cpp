/*
 * Runs the code, functions and help commands on one design, each window shown modally over the
 * owner. The code window and the SQL wizard are made anew on each click, while the menu editor is
 * made once and reused. After the editor or the wizard closes, the matching code option follows
 * the design.
 */
#include "app/commands/CodeCommands.h"

#include "app/state/ModalRunner.h"
#include "app/dialogs/frmCode.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"
#include "project/frmMenuGenerator.h"
#include "project/frmSQLGenerator.h"

#include <QAction>

namespace app {

// The spelling is the notice's own.
const QString CodeCommands::HelpText = QStringLiteral("Zurzeit existiert noch keine Hilfedatei!");

CodeCommands::CodeCommands(project::DesignModel& model, ModalRunner& modal, QWidget* owner, CodeOptions options)
    : m_model(model), m_modal(modal), m_owner(owner), m_options(options)
{
}

// data() is null once the editor has been destroyed, and deleting null does nothing.
CodeCommands::~CodeCommands() { delete m_menuGenerator.data(); }

void CodeCommands::mnuCode_Click() { m_options.enableFor(m_model); }

void CodeCommands::mnuCodeGenerate_Click()
{
    frmCode window(m_owner);
    window.setCode(m_options.generate(m_model));
    window.HightlightSyntax();
    m_modal.run(window);
}

void CodeCommands::mnuFunctionsMenuGenerator_Click()
{
    // A QPointer reads null after its editor is destroyed, so a new one is made then.
    if (!m_menuGenerator)
        m_menuGenerator = new project::frmMenuGenerator(m_model, m_owner);
    m_modal.run(*m_menuGenerator);
    m_options.followMenuBar(m_model);
}

void CodeCommands::mnuFunctionsSQLGenerator_Click()
{
    project::frmSQLGenerator wizard(m_model, m_owner);
    m_modal.run(wizard);
    m_options.followDatabase(m_model);
}

void CodeCommands::mnuHelpHelp_Click()
{
    m_model.notices().messageBox(HelpText, platform::Notices::Icon::Information, QString(),
                                 platform::Notices::Buttons::Ok);
}

} // namespace app
