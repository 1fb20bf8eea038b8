#include "app/commands/FileCommands.h"

#include "app/commands/FileSteps.h"
#include "platform/CommonDialog.h"
#include "platform/Cp1252.h"
#include "project/DesignModel.h"
#include "project/JavaImport.h"
#include "project/KVIReader.h"
#include "project/KVIWriter.h"

#include <QApplication>

namespace app {

const QString FileCommands::ProjectFilter = QStringLiteral("kvi - Dateien (*.kvi)|*.kvi|Alle Dateien (*.*)|*.*");
const QString FileCommands::JavaImportFilter = QStringLiteral("SuMAnwendung.java|SuMAnwendung.java");

FileCommands::FileCommands(project::DesignModel& model, platform::CommonDialog& fileDialog, CodeOptions options,
                           EndProgram endProgram)
    : m_model(model), m_dialog(fileDialog), m_options(options), m_endProgram(std::move(endProgram))
{
}

void FileCommands::mnuFileNew_Click()
{
    m_model.newProject();
    m_options.clearTicks();
}

void FileCommands::mnuFileOpen_Click()
{
    const QString previousName = m_dialog.Filename();
    m_dialog.setFilter(ProjectFilter);
    m_dialog.setFlags(platform::CommonDialog::FileMustExist);
    m_dialog.ShowOpen();
    if (!m_dialog.Filename().isEmpty())
        fileTaken(project::ReadKVIFile(m_model, m_dialog.Filename()), previousName);
}

void FileCommands::fileTaken(bool replaced, const QString& previousName)
{
    if (!replaced) {
        // The next save is not offered the refused file's name.
        m_dialog.setFilename(previousName);
        return;
    }
    if (!CodeOptions::hasDatabase(m_model))
        m_options.clearTicks();
}

void FileCommands::mnuFileSave_Click()
{
    // The same flags as the open dialog; a save dialog accepts new names.
    saveGeneratedText(m_model, m_dialog, ProjectFilter, platform::CommonDialog::FileMustExist,
                      [this] { return project::GenerateKVICode(m_model); });
}

void FileCommands::mnuFileImportJava_Click()
{
    const QString previousName = m_dialog.Filename();
    m_dialog.setFilter(JavaImportFilter);
    m_dialog.setFlags(platform::CommonDialog::FileMustExist);
    m_dialog.ShowOpen();
    const QString path = m_dialog.Filename();
    if (path.isEmpty())
        return;
    QString text;
    if (fileStep(m_model, [&] { text = platform::readTextFile(path); }))
        fileTaken(project::AnalyseCode(m_model, text), previousName);
    else
        fileTaken(false, previousName);
}

void FileCommands::mnuFileEnd_Click() { m_endProgram(); }

void FileCommands::closeAllAndQuit()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace app
