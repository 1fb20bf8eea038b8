#include "app/commands/FileSteps.h"

#include "platform/CommonDialog.h"
#include "platform/Cp1252.h"
#include "platform/Notices.h"
#include "platform/RuntimeError.h"
#include "project/DesignModel.h"

#include <QDir>
#include <QFileInfo>

namespace app {

bool fileStep(project::DesignModel& model, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const platform::RuntimeError& e) {
        model.reportFailure(QString(), e);
        return false;
    }
}

bool confirmOverwrite(platform::Notices& notices, const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    return notices.messageBox(QStringLiteral("Die Datei existiert bereits! Überschreiben?"),
                              platform::Notices::Icon::Exclamation, QString(), platform::Notices::Buttons::YesNo)
           == platform::Notices::Answer::Yes;
}

QString folderAsTargetMessage(const QString& path)
{
    return QStringLiteral("Unter diesem Namen gibt es einen Ordner, keine Datei:\r\n%1\r\n\r\n"
                          "Bitte wählen Sie einen Dateinamen.")
        .arg(QDir::toNativeSeparators(path));
}

bool saveGeneratedText(project::DesignModel& model, platform::CommonDialog& dialog, const QString& filter,
                       int flags, const std::function<QString()>& generate)
{
    dialog.setFilter(filter);
    dialog.setFlags(flags);
    dialog.ShowSave();
    const QString path = dialog.Filename();
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isDir()) {
        model.notices().messageBox(folderAsTargetMessage(path), platform::Notices::Icon::Exclamation,
                                   QStringLiteral("Fehler"), platform::Notices::Buttons::Ok);
        return false;
    }
    if (!confirmOverwrite(model.notices(), path))
        return false;
    return writeGeneratedText(model, path, generate);
}

bool writeGeneratedText(project::DesignModel& model, const QString& path, const std::function<QString()>& generate)
{
    const QString text = generate();
    if (text.isEmpty())
        return false;
    return fileStep(model, [&] { platform::writeTextFile(path, text); });
}

} // namespace app
