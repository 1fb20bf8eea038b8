// The designer program: reads the user's settings, shows the main window
// and opens the project file named on the command line. With the single
// argument --install-desktop it instead makes itself a program of the
// user's desktop (entry, icon, the file type of .kvi files) and ends.
#include "app/window/DesktopEntry.h"
#include "app/window/ProgramStart.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>

namespace {

int installDesktopEntry(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString failure = app::DesktopEntry::install(dataHome, QCoreApplication::applicationFilePath());
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
        return 1;
    }
    std::printf("%s\n", QStringLiteral("Korvi ist jetzt unter %1 eingetragen.").arg(dataHome).toLocal8Bit().constData());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--install-desktop") == 0)
        return installDesktopEntry(argc, argv);
    return app::runProgram(argc, argv);
}
