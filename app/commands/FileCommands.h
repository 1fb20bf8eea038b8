#pragma once
// The commands of the menu "&Datei" that create, open, save and import a
// project and end the program. They work on the design model and the main
// window's one file dialog, whose file name and filter entry carry over from
// one dialog to the next; each command sets the filter and flags itself.
// A file that is opened or imported replaces the design only when it was
// read whole; one that is refused leaves the design as it was and the file
// dialog with the name it had before. A new, opened or imported design sets
// both "&Code" options: "&Menü einbeziehen" ticked and enabled exactly when
// it has a menu bar, "&SQL einbeziehen" exactly when a database server is
// set. The model keeps the project file and whether the design changed
// since; a command that would drop a changed design asks first whether to
// save it.
#include "app/commands/CodeOptions.h"

#include <QString>
#include <functional>

class QWidget;

namespace platform {
class CommonDialog;
}

namespace project {
class DesignModel;
}

namespace app {

class ModalRunner;

class FileCommands
{
public:
    using EndProgram = std::function<void()>;

    static const QString ProjectFilter;
    static const QString JavaImportFilter;

    // The save question runs through modal, owned by owner. endProgram
    // closes every window and quits (tests put a recorder there).
    FileCommands(project::DesignModel& model, platform::CommonDialog& fileDialog, CodeOptions options,
                 const ModalRunner& modal, QWidget* owner, EndProgram endProgram = closeAllAndQuit);

    // "&Neues Projekt": after the save question, empties the design and its
    // database settings and removes both code ticks; tool and dialog state
    // stay.
    void mnuFileNew_Click();
    // "&Öffnen": after the save question, the reader checks the file,
    // reports its own failures and replaces the design only with a file it
    // read whole.
    void mnuFileOpen_Click();
    // "&Speichern unter . . .".
    void mnuFileSave_Click();
    // "Aus SuMAnwendung.&java": after the save question.
    void mnuFileImportJava_Click();
    // "&Beenden": every window closes (the main window asks the save
    // question as it closes) and the program ends, unless a window stays.
    void mnuFileEnd_Click();

    // The save question, asked only for a changed design. Ja saves (to the
    // project file, or under a name asked for when there is none), Nein
    // drops, Abbrechen keeps. True when the caller may go on: nothing was
    // changed, Nein, or Ja and the save succeeded.
    bool mayDropDesign();
    // Reads a project file; once the whole file is taken over it becomes
    // the project file and the design counts as unchanged, its records as
    // read being the saved state. True when the file replaced the design.
    bool openProject(const QString& path);

    // Closes every window; quits unless one of them refused to close.
    static void closeAllAndQuit();

private:
    // After a file replaced the design, or was refused: a refused file's
    // name goes back to the one the dialog had.
    void fileTaken(bool replaced, const QString& previousName);
    // The save dialog, then the write; true when the file was written.
    // The records just written become the saved state.
    bool saveAs();
    // Writes the design to path, likewise; true when it was written.
    bool saveTo(const QString& path);

    project::DesignModel& m_model;
    platform::CommonDialog& m_dialog;
    CodeOptions m_options;
    const ModalRunner& m_modal;
    QWidget* m_owner;
    EndProgram m_endProgram;
};

} // namespace app
