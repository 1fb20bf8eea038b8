/*
 * Drives the dialog-opening commands of DialogCommands against a real design model, in-memory
 * settings and a ModalRunner whose hook acts on each dialog in place of a user. The hook's lists
 * record the class name and owner of each dialog it meets. Each test builds DialogCommands from
 * the fixture's members with commands(), installs an action for the expected dialog type, runs one
 * menu handler and checks what changed: grid style and redraw count, layout requests and canvas
 * size, model fields, and settings writes.
 */
#include "DialogHook.h"
#include "app/state/AppState.h"
#include "app/commands/DialogCommands.h"
#include "app/state/ModalRunner.h"
#include "app/state/SettingsStore.h"
#include "app/dialogs/frmAbout.h"
#include "app/dialogs/frmDonate.h"
#include "app/dialogs/frmPreferences.h"
#include "app/dialogs/frmProjectSettings.h"
#include "controls/ctlButton.h"
#include "platform/CommonDialog.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using app::DialogCommands;

class DialogCommandsTest : public ::testing::Test
{
protected:
    // The canvas starts at 640×480, which the SameSize case repeats so an unchanged size asks for
    // no layout; the grid action starts checked so the options command redraws unless a test
    // unticks it.
    DialogCommandsTest()
    {
        canvas.resize(640, 480);
        owner.show();
        showGrid.setCheckable(true);
        showGrid.setChecked(true);
    }

    DialogCommands commands()
    {
        // Built anew on each call from references to the fixture's members, so anything kept
        // between calls lives in the model, state and settings; the last argument counts redraws
        // in gridDrawn.
        return DialogCommands({model, state, settings, notices, modal, &owner, &showGrid, [this] { ++gridDrawn; }});
    }

    template <typename Dialog>
    void onDialog(std::function<void(Dialog&)> act)
    {
        // The action is handed to the shared DialogHook together with the ModalRunner; the tests
        // read the hook's shown and owners lists afterwards.
        hook.install<Dialog>(modal, std::move(act));
    }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5)); }

    QWidget owner;
    QWidget canvas;
    platform::RecordingNotices notices;
    project::DesignModel model{&canvas, &notices};
    app::AppState state;
    app::MemorySettingsStore settings;
    app::ModalRunner modal;
    QAction showGrid{nullptr};
    int gridDrawn = 0;
    apptest::DialogHook hook;
    // References into the hook's lists, so tests compare the class names and owners of the dialogs
    // in the order they were run.
    const QStringList& shown = hook.shown;
    const QList<QWidget*>& owners = hook.owners;
    std::shared_ptr<platform::RecordingCommonDialogBackend> backend =
        std::make_shared<platform::RecordingCommonDialogBackend>();
    platform::ScopedCommonDialogBackend scopedBackend{backend};
};

TEST_F(DialogCommandsTest, OptionsRedrawTheShownGridHoweverTheDialogCloses)
{
    // Accepting with grid style 1 stores it in the state and redraws once; closing without
    // accepting still redraws, raising the count to 2.
    onDialog<app::frmPreferences>([](app::frmPreferences& d) {
        click(d.optGridStyle(1));
        click(d.cmdAccept());
    });
    commands().mnuFileOptions_Click();
    EXPECT_EQ(shown, QStringList({"app::frmPreferences"}));
    EXPECT_EQ(owners.value(0), &owner);
    EXPECT_EQ(state.GridStyle, 1);
    EXPECT_EQ(gridDrawn, 1);

    onDialog<app::frmPreferences>([](app::frmPreferences& d) { d.close(); });
    commands().mnuFileOptions_Click();
    EXPECT_EQ(gridDrawn, 2);

    // The last installed action still closes the dialog, so only the unticked grid action keeps
    // gridDrawn at 2.
    showGrid.setChecked(false);
    commands().mnuFileOptions_Click();
    EXPECT_EQ(gridDrawn, 2);
}

// The window is laid out again only when the designed size changed.
struct SizeCase
{
    const char* name;
    const char* width;
    const char* height;
    // Chooses the accept button, else cancel.
    bool accept;
    // Whether exactly one layoutRequested signal is expected.
    bool laidOut;
};

class ProjectSettingsCommandTest : public DialogCommandsTest, public ::testing::WithParamInterface<SizeCase>
{
};

TEST_P(ProjectSettingsCommandTest, LaysOutOnlyForANewSize)
{
    const SizeCase c = GetParam();
    // The author field is filled in every case, so its value after the command shows whether the
    // dialog's input was taken at all.
    onDialog<app::frmProjectSettings>([c](app::frmProjectSettings& d) {
        d.txtWidth()->setText(QString::fromUtf8(c.width));
        d.txtHeight()->setText(QString::fromUtf8(c.height));
        d.txtAuthor()->setText(QStringLiteral("Eva"));
        click(c.accept ? d.cmdAccept() : d.cmdCancel());
    });
    // Created before the command runs, so only emissions caused by this command are counted.
    QSignalSpy layouts(&model, &project::DesignModel::layoutRequested);
    commands().mnuProjectSettings_Click();
    EXPECT_EQ(shown, QStringList({"app::frmProjectSettings"}));
    EXPECT_EQ(layouts.count(), c.laidOut ? 1 : 0);
    // The canvas must match the model's window size in all three cases, whether it changed or not.
    EXPECT_EQ(canvas.size(), QSize(model.WindowWidth, model.WindowHeight));
    EXPECT_EQ(model.Author, c.accept ? QStringLiteral("Eva") : QString());
}

// NewSize differs from the 640×480 canvas, SameSize repeats it, Cancelled types a new size but
// cancels; each test's name comes from the name field.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectSettingsCommandTest,
                         ::testing::Values(SizeCase{"NewSize", "800", "600", true, true},
                                           SizeCase{"SameSize", "640", "480", true, false},
                                           SizeCase{"Cancelled", "800", "600", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogCommandsTest, AboutAndDonateShowTheirWindowsAndNothingElse)
{
    // With a null action for QDialog both windows are still listed; the test checks only which
    // windows appeared, their owner, and that neither redraws the grid nor writes settings.
    onDialog<QDialog>(nullptr);
    commands().mnuHelpAbout_Click();
    commands().mnuHelpDonate_Click();
    EXPECT_EQ(shown, QStringList({"app::frmAbout", "app::frmDonate"}));
    EXPECT_EQ(owners, QList<QWidget*>({&owner, &owner}));
    EXPECT_EQ(gridDrawn, 0);
    EXPECT_TRUE(settings.writes.isEmpty());
}

} // namespace
