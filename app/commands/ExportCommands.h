#pragma once
// The exports of the generated Java (menu "&Projekt", "&Exportieren") and
// starting BlueJ. The .java and .txt exports write the text to a chosen
// file; the BlueJ export makes a new project folder with the four templates
// and the Java source and starts BlueJ on it. They use the main window's one
// file dialog, so its file name carries over: a name taken over from
// "&Öffnen" is asked about before it is replaced.
//
// BlueJ is started as a program with an argument list (the folder is its one
// argument), never through a command line that a shell would split.
#include "app/commands/CodeOptions.h"

#include <QString>

namespace platform {
class CommonDialog;
}

namespace project {
class DesignModel;
}

namespace app {

struct AppState;

class ExportCommands
{
public:
    static const QString JavaFilter;
    static const QString TextFilter;

    ExportCommands(project::DesignModel& model, AppState& state, platform::CommonDialog& fileDialog,
                   CodeOptions options);

    // "Als .&java - Datei", "Als .&txt - Datei".
    void mnuProjectExportJava_Click();
    void mnuProjectExportText_Click();
    // "Als &BlueJ - Projekt". The dialog proposes a folder that does not
    // exist yet (see proposedFolder). The text is generated before the
    // folder is made, so a failed generation leaves no folder behind; a file
    // of the folder that cannot be written completely takes the new folder
    // away again before the failure is reported, so no half project stays.
    void mnuProjectExportBlueJ_Click();
    // "BlueJ starten": BlueJ without an argument.
    void mnuFileStartBlueJ_Click();

private:
    // A new folder for the BlueJ project: the project's name (its file's
    // name without the extension, "SuMAnwendung" while it has none), with
    // 2, 3, ... added when something of that name exists, in the folder of
    // the name last chosen in the file dialog, else of the project file,
    // else in the home folder.
    QString proposedFolder() const;
    // Makes the export's folder, which must be new; fails with 75 when the
    // name exists, 76 when its parent folder is missing.
    static void makeNewFolder(const QString& folder);
    // The four templates and the Java into the new folder; on a failure the
    // files written so far and the folder are removed, then it fails.
    static void writeBlueJFiles(const QString& folder, const QString& java);
    // Whether BlueJPath names an existing ordinary file (a folder does not).
    bool blueJAvailable() const;
    void startBlueJ(const QStringList& arguments);

    project::DesignModel& m_model;
    AppState& m_state;
    platform::CommonDialog& m_dialog;
    CodeOptions m_options;
};

} // namespace app
