// The designer program: reads the user's settings, shows the main window
// and opens the project file named on the command line. With the single
// argument --install-desktop it instead makes itself a program of the
// user's desktop (entry, icon, the file type of .kvi files) and ends;
// --uninstall-desktop takes all that out again.
#include "app/state/AppState.h"
#include "app/window/DialogNotices.h"
#include "app/state/ModalRunner.h"
#include "app/state/SettingsStore.h"
#include "app/state/StartupSettings.h"
#include "app/update/PrivateFolder.h"
#include "app/update/UpdateFiles.h"
#include "app/window/frmMain.h"
#include "app/window/DesktopEntry.h"
#include "app/window/ProgramIcon.h"
#include "platform/QtTranslation.h"
#include "platform/RuntimeError.h"
#include "project/DesignModel.h"
#include "project/SQLModule.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <cstdio>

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
    // The command line as given: QApplication takes its own options
    // (-style, -platform ...) out of argv.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.size() == 2 && arguments[1] == QLatin1String("--install-desktop"))
        return changeDesktopEntry(argc, argv, true);
    if (arguments.size() == 2 && arguments[1] == QLatin1String("--uninstall-desktop"))
        return changeDesktopEntry(argc, argv, false);
    const QString projectPath = app::commandLinePath(arguments);

    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVI_VERSION));
    // Qt's own dialogs and buttons in German, like the rest of the program.
    platform::installQtGermanTranslation(&application);
    QIcon icon;
    for (int size : app::DesktopEntry::IconSizes)
        icon.addPixmap(QPixmap::fromImage(app::drawProgramIcon(size)));
    QApplication::setWindowIcon(icon);

    // Copies of setups that earlier updates started, unless one still runs.
    app::PrivateFolder::removeEarlierRunsIn(app::UpdateFiles::standardUpdateFolder());

    app::ModalRunner modal;
    app::IniSettingsStore settings;
    app::AppState state;
    app::readStartupSettings(settings, state);
    app::DialogNotices notices(modal, settings);

    app::frmMain window(state, settings, notices, modal);
    notices.setMainWindow(&window);
    project::InitSQLFunctions(window.model().Sql);
    window.show();

    if (!projectPath.isEmpty())
        platform::guarded([&] { window.openProject(projectPath); });
    return application.exec();
}
