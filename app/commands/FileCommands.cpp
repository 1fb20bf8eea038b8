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

FileCommands::FileCommands(project::DesignModel& model, platform::CommonDialog& fileDialog, EndProgram endProgram)
    : m_model(model), m_dialog(fileDialog), m_endProgram(std::move(endProgram))
{
}

void FileCommands::mnuFileNew_Click() { m_model.newProject(); }

void FileCommands::mnuFileOpen_Click()
{
    m_dialog.setFilter(ProjectFilter);
    m_dialog.setFlags(platform::CommonDialog::FileMustExist);
    m_dialog.ShowOpen();
    if (!m_dialog.Filename().isEmpty())
        project::ReadKVIFile(m_model, m_dialog.Filename());
}

void FileCommands::mnuFileSave_Click()
{
    // The same flags as the open dialog; a save dialog accepts new names.
    saveGeneratedText(m_model, m_dialog, ProjectFilter, platform::CommonDialog::FileMustExist,
                      [this] { return project::GenerateKVICode(m_model); });
}

void FileCommands::mnuFileImportJava_Click()
{
    m_dialog.setFilter(JavaImportFilter);
    m_dialog.setFlags(platform::CommonDialog::FileMustExist);
    m_dialog.ShowOpen();
    const QString path = m_dialog.Filename();
    if (path.isEmpty())
        return;
    QString text;
    if (fileStep(m_model, [&] { text = platform::readTextFile(path); }))
        project::AnalyseCode(m_model, text);
}

void FileCommands::mnuFileEnd_Click() { m_endProgram(); }

void FileCommands::closeAllAndQuit()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace app
