/*
 * Runs UpdateCommand and the main window's help-menu update item against a local LoopbackServer.
 * The fixture stores the server's host under UpdateFlow::HostSetting and puts the update and cache
 * folders in a temporary directory. It installs a ModalRunner hook, so a modal dialog runs the
 * hook instead of blocking. The hook waits until the dialog's list is no longer loading, then
 * records its title, owner, status text and whether it ended closed. Tests that call setFile serve
 * a version file. The others leave the server without one, so loading the list fails.
 */
#include "LoopbackServer.h"
#include "UpdateTestSupport.h"
#include "MainWindowFixture.h"
#include "app/update/Launcher.h"
#include "app/state/ModalRunner.h"
#include "app/state/SettingsStore.h"
#include "app/commands/UpdateCommand.h"
#include "components/DesignComponent.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"

#include <QCoreApplication>
#include <QAction>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

class UpdateCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application version is process-wide, so it is saved here and restored in TearDown.
        m_savedVersion = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        settings.SaveRegistryString(app::UpdateFlow::HostSetting, server.host());
        options.updateFolder = dir.filePath("update");
        options.cacheFolder = dir.filePath("cache");
        options.libraryVersion = [] { return QStringLiteral("1.0.0.0"); };
        modal.setHook([this](QDialog& dialog) {
            auto& update = static_cast<app::frmUpdate&>(dialog);
            shown << dialog.windowTitle();
            owner = dialog.parentWidget();
            // The dialog shows while its list loads; wait for the end.
            waitedForList = testsupport::waitFor([&] { return !update.isLoadingList(); });
            status = update.lblStatus->text();
            // True only when the dialog was rejected, is hidden and has stopped loading.
            closed = update.result() == QDialog::Rejected && !update.isVisible() && !update.isLoadingList();
            // Lets a test throw from inside the modal run. FailuresWhileShowingAreIgnored expects
            // mnuHelpUpdate_Click to swallow the exception and record no report.
            if (throwInside)
                throw platform::RuntimeError(5, "kaputt");
            // Serves as the dialog's exec result.
            return 0;
        });
    }
    void TearDown() override { QCoreApplication::setApplicationVersion(m_savedVersion); }

    QTemporaryDir dir;
    testsupport::LoopbackServer server;
    app::MemorySettingsStore settings;
    platform::RecordingNotices notices;
    app::ModalRunner modal;
    app::RecordingLauncher launcher;
    app::UpdateOptions options;
    QWidget mainWindow;
    QStringList shown;
    QWidget* owner = nullptr;
    QString status;
    bool waitedForList = false;
    bool closed = false;
    bool throwInside = false;

private:
    QString m_savedVersion;
};

TEST_F(UpdateCommandTest, ShowsTheLoadedDialogOverTheMainWindow)
{
    server.setFile("/korvi_version.ver", "1.0.0\r\n1.0.0.0\r\na\r\nb\r\nc");
    app::UpdateCommand command(settings, notices, modal, &mainWindow, &launcher, options);
    command.mnuHelpUpdate_Click();
    EXPECT_EQ(shown, QStringList{"Korvi - Onlineupdate"});
    EXPECT_EQ(owner, &mainWindow);
    EXPECT_EQ(status, "Status: Warte auf Aktion ...");
}

// No file is set, so the list request fails. The dialog is still shown once, ends closed, and one
// notice box titled "Fehler" tells the user.
TEST_F(UpdateCommandTest, AFailedListTellsTheUserInTheShownDialogWhichCloses)
{
    app::UpdateCommand command(settings, notices, modal, &mainWindow, &launcher, options);
    command.mnuHelpUpdate_Click();
    EXPECT_EQ(shown, QStringList{"Korvi - Onlineupdate"});
    EXPECT_TRUE(waitedForList);
    EXPECT_TRUE(closed);
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].title, "Fehler");
}

TEST_F(UpdateCommandTest, FailuresWhileShowingAreIgnored)
{
    server.setFile("/korvi_version.ver", "1.0.0\r\n1.0.0.0\r\na\r\nb\r\nc");
    throwInside = true;
    app::UpdateCommand command(settings, notices, modal, &mainWindow, &launcher, options);
    EXPECT_NO_THROW(command.mnuHelpUpdate_Click());
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(notices.reports.empty());
}

// "Programmupdate" in the main window's help menu runs the command against
// the configured host and shows the dialog owned by the main window.
class MainWindowUpdate : public apptest::MainWindowFixture
{
protected:
    void SetUp() override
    {
        // Test mode sends QStandardPaths lookups to test locations while the real window is built.
        QStandardPaths::setTestModeEnabled(true);
        m_savedVersion = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    }
    void TearDown() override
    {
        apptest::MainWindowFixture::TearDown();
        QCoreApplication::setApplicationVersion(m_savedVersion);
        QStandardPaths::setTestModeEnabled(false);
    }

    testsupport::LoopbackServer server;

private:
    QString m_savedVersion;
};

TEST_F(MainWindowUpdate, MenuItemShowsTheUpdateDialogOverTheMainWindow)
{
    server.setFile("/korvi_version.ver", "1.0.0\r\n1.0.0.0\r\na\r\nb\r\nc");
    settings.SaveRegistryString(app::UpdateFlow::HostSetting, server.host());
    build();
    QWidget* owner = nullptr;
    QString title;
    modal.setHook([&](QDialog& dialog) {
        owner = dialog.parentWidget();
        title = dialog.windowTitle();
        testsupport::waitFor([&] { return !static_cast<app::frmUpdate&>(dialog).isLoadingList(); });
        return 0;
    });
    window->mnuHelpUpdate->trigger();
    EXPECT_EQ(title, "Korvi - Onlineupdate");
    EXPECT_EQ(owner, window.get());
    // The only request is for the version file: loading the list without acting on it starts no
    // download.
    EXPECT_EQ(server.requestLog(), QStringList{"/korvi_version.ver "});
    EXPECT_TRUE(notices.boxes.empty());
}

// "Nein" to the save question before the setup was to start covers only
// the end of the program that follows at once. When the setup does not
// start after all, the designer goes on with its changed design, and
// closing the window later asks again.
TEST_F(MainWindowUpdate, ANoBeforeASetupThatDidNotStartIsAskedAgainOnClose)
{
    server.setFile("/korvi_version.ver", "1.0.0\r\n1.0.0.0\r\na\r\nb\r\nc");
    settings.SaveRegistryString(app::UpdateFlow::HostSetting, server.host());
    build();
    window->show();
    auto& labels = window->model().list(1);
    // Loads a new item into list 1 and makes it visible; with forgetSavedState the design then
    // counts as changed.
    labels.load(labels.count())->setVisible(true);
    window->model().forgetSavedState();
    // The first message box is answered No and the second Cancel; any further one would get
    // Cancel.
    QList<int> answers{QMessageBox::No, QMessageBox::Cancel};
    int asked = 0;
    modal.setHook([&](QDialog& dialog) {
        if (qobject_cast<QMessageBox*>(&dialog)) {
            ++asked;
            return answers.isEmpty() ? int(QMessageBox::Cancel) : answers.takeFirst();
        }
        // The update dialog: the download is done and the designer is asked
        // before the setup starts; then the start fails and the dialog closes.
        testsupport::waitFor([&] { return !static_cast<app::frmUpdate&>(dialog).isLoadingList(); });
        // The first answer, No, makes askToSaveChanges return true, as though the setup were about
        // to start.
        EXPECT_TRUE(window->askToSaveChanges());
        return 0;
    });
    window->mnuHelpUpdate->trigger();
    ASSERT_EQ(asked, 1);
    EXPECT_TRUE(window->model().isChanged());

    // The design is still changed, so closing asks again. That second question gets Cancel, so
    // close() returns false and the window stays visible.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowUpdate, AFailedListLeavesTheMainWindowAsItWas)
{
    settings.SaveRegistryString(app::UpdateFlow::HostSetting, server.host());
    build();
    int shown = 0;
    modal.setHook([&](QDialog& dialog) {
        testsupport::waitFor([&] { return !static_cast<app::frmUpdate&>(dialog).isLoadingList(); });
        // The comma operator counts the showing and then returns 0 as the dialog's result.
        return ++shown, 0;
    });
    window->mnuHelpUpdate->trigger();
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].title, "Fehler");
    EXPECT_TRUE(notices.reports.empty());
}

} // namespace
