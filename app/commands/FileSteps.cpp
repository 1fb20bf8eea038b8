/*
 * Holds the steps that saving a generated text is made of. saveGeneratedText runs the save dialog
 * and completes the typed name through withFilterExtension. It then refuses a folder, asks
 * confirmOverwrite and hands over to writeGeneratedText, which calls the generator and writes
 * through fileStep. fileStep is where a platform::RuntimeError from a file operation is caught and
 * passed to the model's failure report with an empty location, becoming a false result. Every step
 * that stops the save returns false, so a caller learns only whether the file was written.
 */
#include "app/commands/FileSteps.h"

#include "platform/CommonDialog.h"
#include "platform/Cp1252.h"
#include "platform/Notices.h"
#include "platform/RuntimeError.h"
#include "project/DesignModel.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace app {

bool fileStep(project::DesignModel& model, const std::function<void()>& step)
{
    // Only platform::RuntimeError is caught here; any other exception leaves this function and
    // reaches the caller.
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
    // A path that does not exist needs no question; QFileInfo::exists is also true for a folder.
    if (!QFileInfo::exists(path))
        return true;
    return notices.messageBox(QStringLiteral("Die Datei existiert bereits! Überschreiben?"),
                              platform::Notices::Icon::Exclamation, QString(), platform::Notices::Buttons::YesNo)
           == platform::Notices::Answer::Yes;
}

QString folderAsTargetMessage(const QString& path)
{
    // The path is shown with the platform's native separators, so backslashes on Windows.
    return QStringLiteral("Unter diesem Namen gibt es einen Ordner, keine Datei:\r\n%1\r\n\r\n"
                          "Bitte wählen Sie einen Dateinamen.")
        .arg(QDir::toNativeSeparators(path));
}

namespace {

// The extension a filter entry's pattern names ("*.kvi", "SuMAnwendung.java");
// "" for one with a wildcard in it ("*.*") or none.
QString patternExtension(const QString& pattern)
{
    // Only the first of several ';'-separated patterns counts: "*.kvi;*.txt" gives "*.kvi", and so
    // "kvi".
    const QString first = pattern.section(QLatin1Char(';'), 0, 0).trimmed();
    const qsizetype dot = first.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    const QString extension = first.mid(dot + 1);
    // A wildcard after the last dot, as in "*.*", means the entry names no single extension.
    if (extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?')))
        return QString();
    return extension;
}

} // namespace

QString withFilterExtension(const QString& path, const QString& filter, int filterIndex)
{
    const QFileInfo info(path);
    // The name stays as typed when it has no file-name part (a path ending in a separator),
    // contains any dot, or is an existing folder.
    if (info.fileName().isEmpty() || info.fileName().contains(QLatin1Char('.')) || info.isDir())
        return path;
    // Description and pattern alternate: the pattern of entry i (from 1)
    // is part 2i - 1.
    const QStringList parts = filter.split(QLatin1Char('|'));
    // With the filter "Korvi|*.kvi|Alle|*.*" and filterIndex 2, part 3 is "*.*", which names no
    // extension, so part 1, "*.kvi", supplies "kvi". An index out of range makes
    // QStringList::value return an empty string, which takes the same fallback.
    QString extension = patternExtension(parts.value(2 * filterIndex - 1));
    if (extension.isEmpty())
        extension = patternExtension(parts.value(1));
    if (extension.isEmpty())
        return path;
    return path + QLatin1Char('.') + extension;
}

bool saveGeneratedText(project::DesignModel& model, platform::CommonDialog& dialog, const QString& filter,
                       int flags, const std::function<QString()>& generate)
{
    dialog.setFilter(filter);
    dialog.setFlags(flags);
    dialog.ShowSave();
    if (dialog.Filename().isEmpty())
        return false;
    // The completed name is given back to the dialog, so its Filename reads the name that is
    // actually written.
    const QString path = withFilterExtension(dialog.Filename(), filter, dialog.FilterIndex());
    dialog.setFilename(path);
    // A typed name that is an existing folder arrives here unchanged and is refused; a completed
    // name such as "Plan" becoming "Plan.kvi" is refused when "Plan.kvi" is a folder.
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
    // In saveGeneratedText the generator runs only after the dialog and both checks, so a
    // cancelled save never generates. An empty text returns false, with nothing written and
    // nothing reported here.
    const QString text = generate();
    if (text.isEmpty())
        return false;
    // A RuntimeError from the write reaches the model's report through fileStep, and the result is
    // false.
    return fileStep(model, [&] { platform::writeTextFile(path, text); });
}

} // namespace app
