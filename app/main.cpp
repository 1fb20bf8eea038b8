// The designer program: reads the user's settings, shows the main window
// and opens the project file named on the command line. With the single
// argument --install-desktop it instead makes itself a program of the
// user's desktop (entry, icon, the file type of .kvi files) and ends;
// --uninstall-desktop takes all that out again.
#include "app/window/DesktopEntry.h"
#include "app/window/ProgramStart.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

namespace {

int changeDesktopEntry(int argc, char** argv, bool install)
{
    QCoreApplication application(argc, argv);
    const app::DesktopEntry::Places places = app::DesktopEntry::userPlaces();
    const QString failure = install
                                ? app::DesktopEntry::install(places, QCoreApplication::applicationFilePath())
                                : app::DesktopEntry::uninstall(places);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
        return 1;
    }
    const QString done = install ? QStringLiteral("Korvi ist jetzt unter %1 eingetragen.")
                                 : QStringLiteral("Korvi ist nicht mehr unter %1 eingetragen.");
    std::printf("%s\n", done.arg(places.dataHome).toLocal8Bit().constData());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--install-desktop") == 0)
        return changeDesktopEntry(argc, argv, true);
    if (argc == 2 && std::strcmp(argv[1], "--uninstall-desktop") == 0)
        return changeDesktopEntry(argc, argv, false);
    return app::runProgram(argc, argv);
}
