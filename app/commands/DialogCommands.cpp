/*
 * Opens the four dialogs modally through the runner. The preferences and project settings dialogs
 * sit in inner blocks, so each is destroyed before its follow-up step runs.
 */
#include "app/commands/DialogCommands.h"

#include "app/state/ModalRunner.h"
#include "app/dialogs/frmAbout.h"
#include "app/dialogs/frmDonate.h"
#include "app/dialogs/frmPreferences.h"
#include "app/dialogs/frmProjectSettings.h"
#include "project/DesignModel.h"

#include <QAction>

namespace app {

DialogCommands::DialogCommands(Dependencies dependencies) : m_d(std::move(dependencies)) {}

void DialogCommands::mnuFileOptions_Click()
{
    {
        frmPreferences dialog(m_d.state, m_d.settings, m_d.notices, m_d.owner);
        m_d.modal.run(dialog);
    }
    // A null tick action, an empty callback or an unticked grid each skips the redraw.
    if (m_d.showGrid && m_d.showGrid->isChecked() && m_d.drawGrid)
        m_d.drawGrid();
}

void DialogCommands::mnuProjectSettings_Click()
{
    {
        frmProjectSettings dialog(m_d.model, m_d.owner);
        m_d.modal.run(dialog);
    }
    const QWidget* canvas = m_d.model.canvas();
    // With no canvas there is no resize. For example, a canvas 640 wide against a WindowWidth of
    // 800 calls formResize, while equal sizes do not.
    if (canvas && (canvas->width() != m_d.model.WindowWidth || canvas->height() != m_d.model.WindowHeight))
        m_d.model.formResize();
}

void DialogCommands::mnuHelpAbout_Click()
{
    frmAbout dialog(m_d.settings, m_d.owner);
    m_d.modal.run(dialog);
}

void DialogCommands::mnuHelpDonate_Click()
{
    frmDonate dialog(m_d.settings, m_d.owner);
    m_d.modal.run(dialog);
}

} // namespace app
