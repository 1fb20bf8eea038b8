/*
 * Writes the generated Java to a chosen file or into a new BlueJ project folder, and starts BlueJ.
 * The file exports hand the generation to saveGeneratedText as a callback. The BlueJ export takes
 * a folder name, generates the text, makes the folder, writes the templates and the Java, and only
 * then starts BlueJ. A false result from fileStep ends a command at that step.
 */
#include "app/commands/ExportCommands.h"

#include "app/state/AppState.h"
#include "app/commands/BlueJTemplates.h"
#include "app/commands/FileSteps.h"
#include "platform/CommonDialog.h"
#include "platform/Cp1252.h"
#include "platform/RuntimeError.h"
#include "project/DesignModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace app {

const QString ExportCommands::JavaFilter = QStringLiteral("SuMAnwendung.java|SuMAnwendung.java|Alle Dateien (*.*)|*.*");
const QString ExportCommands::TextFilter = QStringLiteral("Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*");

ExportCommands::ExportCommands(project::DesignModel& model, AppState& state, platform::CommonDialog& fileDialog,
                               CodeOptions options)
    : m_model(model), m_state(state), m_dialog(fileDialog), m_options(options)
{
}

void ExportCommands::mnuProjectExportJava_Click()
{
    // The two file exports differ only in the filter; both generate with the options in force.
    saveGeneratedText(m_model, m_dialog, JavaFilter, platform::CommonDialog::PathMustExist,
                      [this] { return m_options.generate(m_model); });
}

void ExportCommands::mnuProjectExportText_Click()
{
    saveGeneratedText(m_model, m_dialog, TextFilter, platform::CommonDialog::PathMustExist,
                      [this] { return m_options.generate(m_model); });
}

void ExportCommands::mnuProjectExportBlueJ_Click()
{
    // With no filter set, the shared dialog starts from the proposed folder; an empty name
    // afterwards ends the export before anything is generated or made.
    m_dialog.setFilter(QString());
    m_dialog.setFlags(platform::CommonDialog::PathMustExist);
    m_dialog.setFilename(proposedFolder());
    m_dialog.ShowSave();
    const QString folder = m_dialog.Filename();
    if (folder.isEmpty())
        return;
    const QString java = m_options.generate(m_model);
    if (java.isEmpty())
        return;
    if (!fileStep(m_model, [&] { makeNewFolder(folder); }))
        return;
    if (!fileStep(m_model, [&] { writeBlueJFiles(folder, java); }))
        return;
    // An unset or missing BlueJ program skips the start without a message; the written project
    // folder stays.
    if (blueJAvailable())
        startBlueJ({folder});
}

QString ExportCommands::proposedFolder() const
{
    const QString& projectFile = m_model.projectFile();
    // For example, with project file /home/u/Quiz.kvi and an empty dialog name, the parent is
    // /home/u and the name is Quiz; if Quiz and Quiz2 exist, the result is /home/u/Quiz3. A name
    // left in the dialog by an earlier open or export takes precedence for the parent.
    QString parent = QDir::homePath();
    if (!m_dialog.Filename().isEmpty())
        parent = QFileInfo(m_dialog.Filename()).absolutePath();
    else if (!projectFile.isEmpty())
        parent = QFileInfo(projectFile).absolutePath();
    QString name = QFileInfo(projectFile).completeBaseName();
    if (name.isEmpty())
        name = QStringLiteral("SuMAnwendung");
    const QDir folder(parent);
    QString proposed = folder.filePath(name);
    // Numbers are appended without a separator, starting at 2, and any existing entry, file or
    // folder, counts as taken.
    for (int number = 2; QFileInfo::exists(proposed); ++number)
        proposed = folder.filePath(name + QString::number(number));
    return proposed;
}

void ExportCommands::makeNewFolder(const QString& folder)
{
    // mkdir, not mkpath: a name that exists already must fail.
    if (QDir().mkdir(folder))
        return;
    // Once mkdir has failed, the cause is told apart in this order: the name exists, the parent is
    // not a folder, or any other failure.
    const QFileInfo info(folder);
    if (info.exists())
        throw platform::RuntimeError::fileAccess(folder, QStringLiteral("existiert bereits."));
    if (!QFileInfo(info.absolutePath()).isDir())
        throw platform::RuntimeError::pathNotFound(folder);
    throw platform::RuntimeError::fileAccess(folder, QStringLiteral("kann nicht angelegt werden."));
}

void ExportCommands::writeBlueJFiles(const QString& folder, const QString& java)
{
    const QDir target(folder);
    QStringList written;
    // A template's path joins written only after its write has returned; the catch removes those
    // files and the folder, then rethrows the same error to the caller.
    try {
        for (const BlueJTemplate& t : blueJTemplates()) {
            const QString file = target.filePath(t.fileName);
            platform::writeFileBytes(file, blueJTemplateBytes(t.resourceName));
            written << file;
        }
        const QString file = target.filePath(QStringLiteral("SuMAnwendung.java"));
        platform::writeTextFile(file, java);
    } catch (const platform::RuntimeError&) {
        // The folder is new and nothing but this export has written into it.
        for (const QString& file : written)
            QFile::remove(file);
        QDir().rmdir(folder);
        throw;
    }
}

void ExportCommands::mnuFileStartBlueJ_Click()
{
    if (blueJAvailable())
        startBlueJ({});
}

bool ExportCommands::blueJAvailable() const
{
    return !m_state.BlueJPath.isEmpty() && QFileInfo(m_state.BlueJPath).isFile();
}

void ExportCommands::startBlueJ(const QStringList& arguments)
{
    // A failed start becomes a RuntimeError inside fileStep, so it is reported like a file
    // failure; the result is not needed, since nothing follows.
    fileStep(m_model, [&] {
        if (!QProcess::startDetached(m_state.BlueJPath, arguments))
            throw platform::RuntimeError(5, QStringLiteral("BlueJ konnte nicht gestartet werden: %1")
                                                 .arg(QDir::toNativeSeparators(m_state.BlueJPath)));
    });
}

} // namespace app
