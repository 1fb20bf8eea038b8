#pragma once
// The commands of the menu "&Datei" that create, open, save and import a
// project and end the program. They work on the design model and the main
// window's one file dialog, whose file name and filter entry carry over from
// one dialog to the next; each command sets the filter and flags itself.
// A file that is opened or imported replaces the design only when it was
// read whole; one that is refused leaves the design as it was and the file
// dialog with the name it had before. A new design, and one opened or
// imported without database settings, starts with both "&Code" ticks
// removed. No project file name is kept, nothing is marked as changed, and
// no command asks whether to discard the design.
#include "app/commands/CodeOptions.h"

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
    FileCommands(project::DesignModel& model, platform::CommonDialog& fileDialog, CodeOptions options,
                 EndProgram endProgram = closeAllAndQuit);

    // "&Neues Projekt": empties the design and its database settings and
    // removes both code ticks; tool and dialog state stay.
    void mnuFileNew_Click();
    // "&Öffnen": the reader checks the file, reports its own failures and
    // replaces the design only with a file it read whole.
    void mnuFileOpen_Click();
    // "&Speichern unter . . .".
    void mnuFileSave_Click();
    // "Aus SuMAnwendung.&java".
    void mnuFileImportJava_Click();
    // "&Beenden": no question, every window closes.
    void mnuFileEnd_Click();

    static void closeAllAndQuit();

private:
    // After a file replaced the design, or was refused.
    void fileTaken(bool replaced, const QString& previousName);

    project::DesignModel& m_model;
    platform::CommonDialog& m_dialog;
    CodeOptions m_options;
    EndProgram m_endProgram;
};

} // namespace app
