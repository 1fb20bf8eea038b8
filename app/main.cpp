// The designer program: reads the user's settings, shows the main window
// and opens the project file named on the command line.
#include "app/state/AppState.h"
#include "app/window/DialogNotices.h"
#include "app/state/ModalRunner.h"
#include "app/state/SettingsStore.h"
#include "app/state/StartupSettings.h"
#include "app/window/frmMain.h"
#include "platform/QtTranslation.h"
#include "platform/RuntimeError.h"
#include "project/DesignModel.h"
#include "project/SQLModule.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    // The command line as given: QApplication takes its own options
    // (-style, -platform ...) out of argv.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString projectPath = app::commandLinePath(arguments);

    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVI_VERSION));
    // Qt's own dialogs and buttons in German, like the rest of the program.
    platform::installQtGermanTranslation(&application);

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
