/*
 * Two launchers: the real one starts a detached process and asks the application to leave its
 * event loop with code 0, while the recording one notes each call.
 */
#include "app/update/Launcher.h"

#include "platform/RuntimeError.h"

#include <QCoreApplication>
#include <QProcess>

namespace app {

qint64 ProcessLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    qint64 pid = 0;
    // pid stays 0 when Qt reports none; a failed start throws error 53 naming the program.
    if (!QProcess::startDetached(program, arguments, QString(), &pid))
        throw platform::RuntimeError(53, QStringLiteral("Das Programm konnte nicht gestartet werden: ") + program);
    return pid;
}

void ProcessLauncher::endProgram() { QCoreApplication::exit(0); }

qint64 RecordingLauncher::startDetached(const QString& program, const QStringList&)
{
    if (failStart)
        throw platform::RuntimeError::fileNotFound();
    started << program;
    return processId;
}

void RecordingLauncher::endProgram() { ++endCount; }

} // namespace app
