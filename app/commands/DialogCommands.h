#pragma once
// The main window's commands that open the preferences, the project
// settings, the about and the donation window. Each shows its window
// modally, owned by the main window, through the modal runner.
#include <functional>

class QAction;
class QWidget;

namespace platform {
class Notices;
}
namespace project {
class DesignModel;
}

namespace app {

struct AppState;
class ModalRunner;
class SettingsStore;

class DialogCommands
{
public:
    struct Dependencies
    {
        project::DesignModel& model;
        AppState& state;
        SettingsStore& settings;
        platform::Notices& notices;
        const ModalRunner& modal;
        QWidget* owner;
        // The tick "&Gitternetz anzeigen" and the grid drawing.
        const QAction* showGrid;
        std::function<void()> drawGrid;
    };

    explicit DialogCommands(Dependencies dependencies);

    // "&Optionen": the preferences; afterwards the grid is drawn again when
    // it is shown, however the dialog was closed.
    void mnuFileOptions_Click();
    // "Projekteinstellungen": the project settings; afterwards the window
    // is laid out again only when the designed size changed.
    void mnuProjectSettings_Click();
    // "Über &Korvi" and "Spenden".
    void mnuHelpAbout_Click();
    void mnuHelpDonate_Click();

private:
    Dependencies m_d;
};

} // namespace app
