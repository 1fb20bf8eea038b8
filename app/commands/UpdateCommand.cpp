#include "app/commands/UpdateCommand.h"

#include "app/state/ModalRunner.h"
#include "app/update/network/QtNetworkServices.h"

#include <exception>

namespace app {

UpdateCommand::UpdateCommand(SettingsStore& settings, platform::Notices& notices, ModalRunner& modal, QWidget* owner,
                             Launcher* launcher, UpdateOptions options)
    : m_settings(settings), m_notices(notices), m_modal(modal), m_owner(owner),
      m_ownLauncher(launcher ? nullptr : std::make_unique<ProcessLauncher>()),
      m_launcher(launcher ? launcher : m_ownLauncher.get()), m_options(std::move(options))
{
}

UpdateCommand::~UpdateCommand() = default;

void UpdateCommand::mnuHelpUpdate_Click()
{
    try {
        // The program's own network services, over Qt Network and libcrypto.
        frmUpdate dialog(m_settings, m_notices, *m_launcher, QtNetworkServices::standard(), m_options, m_owner);
        if (dialog.Form_Load())
            m_modal.run(dialog);
    } catch (const std::exception&) {
        // The update is optional: whatever failed, the designer goes on.
    }
}

} // namespace app
