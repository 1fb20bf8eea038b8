#pragma once
// "Programmupdate" of the main window's help menu: loads the update dialog
// and shows it modally over the owner at once, while its version list
// loads. Any failure while loading or showing it is ignored; the main
// window goes on as before. The options' mayEndProgram is asked before a
// downloaded setup is started and the program ended. The dialog reaches the
// network through the program's own services.
#include "app/update/Launcher.h"
#include "app/update/frmUpdate.h"

#include <memory>

class QWidget;

namespace platform {
class Notices;
}

namespace app {

class ModalRunner;
class SettingsStore;

class UpdateCommand
{
public:
    // Without a launcher the program's own (start detached, then exit) is used.
    UpdateCommand(SettingsStore& settings, platform::Notices& notices, ModalRunner& modal, QWidget* owner,
                  Launcher* launcher = nullptr, UpdateOptions options = UpdateOptions());
    ~UpdateCommand();

    void mnuHelpUpdate_Click();

private:
    SettingsStore& m_settings;
    platform::Notices& m_notices;
    ModalRunner& m_modal;
    QWidget* m_owner;
    std::unique_ptr<Launcher> m_ownLauncher;
    Launcher* m_launcher;
    UpdateOptions m_options;
};

} // namespace app
