#include "app/update/Launcher.h"

#include "platform/RuntimeError.h"

#include <QCoreApplication>
#include <QProcess>

namespace app {

void ProcessLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    if (!QProcess::startDetached(program, arguments))
        throw platform::RuntimeError(53, QStringLiteral("Das Programm konnte nicht gestartet werden: ") + program);
}

void ProcessLauncher::endProgram() { QCoreApplication::exit(0); }

void RecordingLauncher::startDetached(const QString& program, const QStringList&)
{
    if (failStart)
        throw platform::RuntimeError::fileNotFound();
    started << program;
}

void RecordingLauncher::endProgram() { ++endCount; }

} // namespace app
