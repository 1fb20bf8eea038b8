#pragma once
// The commands of the menu "&Datei" that create, open, save and import a
// project and end the program. They work on the design model and the main
// window's one file dialog, whose file name and filter entry carry over from
// one dialog to the next; each command sets the filter and flags itself.
// No project file name is kept, nothing is marked as changed, and no command
// asks whether to discard the design.
#include <QString>
#include <functional>

namespace platform {
class CommonDialog;
}

namespace project {
class DesignModel;
}

namespace app {

class FileCommands
{
public:
    using EndProgram = std::function<void()>;

    static const QString ProjectFilter;
    static const QString JavaImportFilter;

    // endProgram closes every window and quits (tests put a recorder there).
    FileCommands(project::DesignModel& model, platform::CommonDialog& fileDialog,
                 EndProgram endProgram = closeAllAndQuit);

    // "&Neues Projekt": empties the design; database settings, ticks, tool and
    // dialog state stay.
    void mnuFileNew_Click();
    // "&Öffnen": the reader empties the project, checks the file and reports
    // its own failures.
    void mnuFileOpen_Click();
    // "&Speichern unter . . .".
    void mnuFileSave_Click();
    // "Aus SuMAnwendung.&java".
    void mnuFileImportJava_Click();
    // "&Beenden": no question, every window closes.
    void mnuFileEnd_Click();

    static void closeAllAndQuit();

private:
    project::DesignModel& m_model;
    platform::CommonDialog& m_dialog;
    EndProgram m_endProgram;
};

} // namespace app
