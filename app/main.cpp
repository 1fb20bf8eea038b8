// The designer program: reads the user's settings, shows the main window
// and opens the project file named on the command line.
#include "app/AppState.h"
#include "app/DialogNotices.h"
#include "app/ModalRunner.h"
#include "app/SettingsStore.h"
#include "app/StartupSettings.h"
#include "app/frmMain.h"
#include "platform/RuntimeError.h"
#include "project/DesignModel.h"
#include "project/KVIReader.h"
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
        platform::guarded([&] { project::ReadKVIFile(window.model(), projectPath); });
    return application.exec();
}
