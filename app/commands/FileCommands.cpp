/*
 * Runs the project file commands on the design model through the shared file dialog. A command
 * that would replace the design first calls mayDropDesign. The read or write then goes through the
 * project reader, writer or Java importer. Only on success is the project file set, the saved
 * state recorded and the code options made to follow the design; a refused file puts back the
 * dialog's previous name.
 */
#include "app/commands/FileCommands.h"

#include "app/commands/FileSteps.h"
#include "app/commands/SaveChangesQuestion.h"
#include "platform/CommonDialog.h"
#include "platform/Cp1252.h"
#include "project/DesignModel.h"
#include "project/JavaImport.h"
#include "project/KVIReader.h"
#include "project/KVIWriter.h"
#include "project/SavedRecords.h"

#include <QApplication>
#include <QWidget>

namespace app {

const QString FileCommands::ProjectFilter = QStringLiteral("kvi - Dateien (*.kvi)|*.kvi|Alle Dateien (*.*)|*.*");
const QString FileCommands::JavaImportFilter = QStringLiteral("SuMAnwendung.java|SuMAnwendung.java");

FileCommands::FileCommands(project::DesignModel& model, platform::CommonDialog& fileDialog, CodeOptions options,
                           const ModalRunner& modal, QWidget* owner, EndProgram endProgram)
    : m_model(model), m_dialog(fileDialog), m_options(options), m_modal(modal), m_owner(owner),
      m_endProgram(std::move(endProgram))
{
}

bool FileCommands::mayDropDesign()
{
    if (!m_model.isChanged())
        return true;
    // Save returns the save's own result, so a cancelled or failed save also stops the caller;
    // Cancel falls out of the switch to false.
    switch (SaveChangesQuestion::ask(m_modal, m_owner)) {
    case SaveChangesQuestion::Answer::Save:
        // A design that was never saved has no project file, so it goes through the save dialog;
        // otherwise it is written straight to its known path.
        return m_model.projectFile().isEmpty() ? saveAs() : saveTo(m_model.projectFile());
    case SaveChangesQuestion::Answer::Drop:
        return true;
    case SaveChangesQuestion::Answer::Cancel:
        break;
    }
    return false;
}

void FileCommands::mnuFileNew_Click()
{
    if (!mayDropDesign())
        return;
    m_model.newProject();
    m_options.followDesign(m_model);
}

void FileCommands::mnuFileOpen_Click()
{
    if (!mayDropDesign())
        return;
    // Taken before the dialog replaces it, so that a refused file can put it back.
    const QString previousName = m_dialog.Filename();
    m_dialog.setFilter(ProjectFilter);
    m_dialog.setFlags(platform::CommonDialog::FileMustExist);
    m_dialog.ShowOpen();
    if (!m_dialog.Filename().isEmpty())
        fileTaken(openProject(m_dialog.Filename()), previousName);
}

void FileCommands::fileTaken(bool replaced, const QString& previousName)
{
    // The next save is not offered a refused file's name.
    if (!replaced)
        m_dialog.setFilename(previousName);
}

bool FileCommands::openProject(const QString& path)
{
    project::SavedRecords records;
    // A failed read returns before the options, the project file or the saved state change.
    if (!project::ReadKVIFile(m_model, path, records))
        return false;
    m_options.followDesign(m_model);
    m_model.setProjectFile(path);
    // The records the reader filled become the saved state, so the design counts as unchanged
    // against exactly what was read.
    m_model.markSaved(records);
    return true;
}

// Always asks for a name, even when a project file is known.
void FileCommands::mnuFileSave_Click() { saveAs(); }

bool FileCommands::saveAs()
{
    // The same flags as the open dialog; a save dialog accepts new names.
    project::SavedRecords records;
    // The callback fills records during generation; the records and the dialog's name are used
    // only after the write has succeeded.
    if (!saveGeneratedText(m_model, m_dialog, ProjectFilter, platform::CommonDialog::FileMustExist,
                           [&] { return project::GenerateKVICode(m_model, records); }))
        return false;
    m_model.setProjectFile(m_dialog.Filename());
    m_model.markSaved(records);
    return true;
}

bool FileCommands::saveTo(const QString& path)
{
    project::SavedRecords records;
    // Unlike saveAs, the project file stays as it is; only the saved state moves.
    if (!writeGeneratedText(m_model, path, [&] { return project::GenerateKVICode(m_model, records); }))
        return false;
    m_model.markSaved(records);
    return true;
}

void FileCommands::mnuFileImportJava_Click()
{
    if (!mayDropDesign())
        return;
    const QString previousName = m_dialog.Filename();
    m_dialog.setFilter(JavaImportFilter);
    m_dialog.setFlags(platform::CommonDialog::FileMustExist);
    m_dialog.ShowOpen();
    const QString path = m_dialog.Filename();
    if (path.isEmpty())
        return;
    QString text;
    // A read failure restores the previous name and returns before AnalyseCode, leaving the design
    // as it was.
    if (!fileStep(m_model, [&] { text = platform::readTextFile(path); })) {
        fileTaken(false, previousName);
        return;
    }
    const bool replaced = project::AnalyseCode(m_model, text);
    fileTaken(replaced, previousName);
    if (!replaced)
        return;
    m_options.followDesign(m_model);
    // An imported design has no project file yet: it counts as changed.
    m_model.setProjectFile(QString());
    m_model.forgetSavedState();
}

void FileCommands::mnuFileEnd_Click() { m_endProgram(); }

void FileCommands::closeAllAndQuit()
{
    QApplication::closeAllWindows();
    // A window that refused to close (its user kept unsaved work) keeps the
    // program running.
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return;
    QCoreApplication::quit();
}

} // namespace app
