#include "app/window/ProgramStart.h"

#include "app/state/AppState.h"
#include "app/state/ModalRunner.h"
#include "app/state/SettingsStore.h"
#include "app/state/StartupSettings.h"
#include "app/update/PrivateFolder.h"
#include "app/update/UpdateFiles.h"
#include "app/window/DesktopEntry.h"
#include "app/window/DialogNotices.h"
#include "app/window/ProgramIcon.h"
#include "app/window/ProgramStyle.h"
#include "app/window/frmMain.h"
#include "platform/QtTranslation.h"
#include "platform/RuntimeError.h"
#include "project/DesignModel.h"
#include "project/SQLModule.h"

#include <QApplication>
#include <QStyle>
#include <QStringList>
#include <iterator>
#include <vector>

namespace app {

int runProgram(int argc, char** argv, const std::function<void(frmMain&)>& started)
{
    // The command line as given: QApplication takes its own options
    // (-style, -platform ...) out of argv.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString projectPath = commandLinePath(arguments);

    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVI_VERSION));
    // Qt's own dialogs and buttons in German, like the rest of the program.
    platform::installQtGermanTranslation(&application);
    // The style chosen for the application (also by -style), with the
    // program's own overflow arrows.
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
    QApplication::setWindowIcon(
        programIcon(std::vector<int>(std::begin(DesktopEntry::IconSizes), std::end(DesktopEntry::IconSizes))));

    // Copies of setups that earlier updates started, unless one still runs.
    PrivateFolder::removeEarlierRunsIn(UpdateFiles::standardUpdateFolder());

    ModalRunner modal;
    IniSettingsStore settings;
    AppState state;
    readStartupSettings(settings, state);
    DialogNotices notices(modal, settings);

    frmMain window(state, settings, notices, modal);
    notices.setMainWindow(&window);
    project::InitSQLFunctions(window.model().Sql);
    window.show();

    if (!projectPath.isEmpty())
        platform::guarded([&] { window.openProject(projectPath); });
    if (started)
        started(window);
    return application.exec();
}

} // namespace app
