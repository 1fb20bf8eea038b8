// The main window's four dialog commands, run from its menu.
#include "DialogHook.h"
#include "MainWindowFixture.h"
#include "app/canvas/DesignCanvas.h"
#include "app/dialogs/frmPreferences.h"
#include "app/dialogs/frmProjectSettings.h"
#include "controls/ctlButton.h"
#include "platform/Colour.h"
#include "project/DesignModel.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Each test installs an action for the next dialog of one type, and the hook records the class
// name and owner of every dialog shown.
class MainWindowDialogsTest : public apptest::MainWindowFixture
{
protected:
    // Clicks at (5, 5), inside the widget, with the left button and no modifier.
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5)); }

    template <typename Dialog>
    void onDialog(std::function<void(Dialog&)> act)
    {
        hook.install<Dialog>(modal, std::move(act));
    }

    // hook is declared before shown and owners, so both references bind to fields that already
    // exist.
    apptest::DialogHook hook;
    const QStringList& shown = hook.shown;
    const QList<QWidget*>& owners = hook.owners;
};

TEST_F(MainWindowDialogsTest, AcceptedCrossesAreDrawnAtOnce)
{
    // With style 0, pixel (12, 10) stays background. Choosing style 1 in the preferences must
    // repaint it red at once and store the style in the settings.
    state.GridStyle = 0;
    state.GridColor = platform::RGB(255, 0, 0);
    app::frmMain& w = buildAndShow();
    ASSERT_TRUE(w.mnuViewShowGrid->isChecked());
    const platform::Surface& canvas = w.picContainer()->surface();
    EXPECT_EQ(canvas.pixel(12, 10), canvas.background());
    onDialog<app::frmPreferences>([](app::frmPreferences& d) {
        click(d.optGridStyle(1));
        click(d.cmdAccept());
    });
    w.mnuFileOptions->trigger();
    EXPECT_EQ(shown, QStringList({"app::frmPreferences"}));
    EXPECT_EQ(owners.value(0), &w);
    EXPECT_EQ(state.GridStyle, 1);
    // -1 is the fallback, so a 1 here also proves the key was written.
    EXPECT_EQ(settings.GetRegistryLong(QStringLiteral("GridStyle"), -1), 1);
    EXPECT_EQ(canvas.pixel(12, 10), QColor(Qt::red));
}

TEST_F(MainWindowDialogsTest, NewProjectSizeLaysTheWindowOut)
{
    app::frmMain& w = buildAndShow();
    // Typing 800 x 600 and accepting must resize the canvas at once, not on the next layout.
    onDialog<app::frmProjectSettings>([](app::frmProjectSettings& d) {
        d.txtWidth()->setText(QStringLiteral("800"));
        d.txtHeight()->setText(QStringLiteral("600"));
        click(d.cmdAccept());
    });
    w.mnuProjectSettings->trigger();
    EXPECT_EQ(shown, QStringList({"app::frmProjectSettings"}));
    EXPECT_EQ(w.model().WindowWidth, 800);
    EXPECT_EQ(w.picContainer()->size(), QSize(800, 600));
}

TEST_F(MainWindowDialogsTest, HelpItemsShowTheirWindowsOwnedByTheMainWindow)
{
    app::frmMain& w = buildAndShow();
    // Without an action each dialog is only recorded, which is enough to check class and owner for
    // both help items.
    onDialog<QDialog>(nullptr);
    w.mnuHelpAbout->trigger();
    w.mnuHelpDonate->trigger();
    EXPECT_EQ(shown, QStringList({"app::frmAbout", "app::frmDonate"}));
    EXPECT_EQ(owners, QList<QWidget*>({&w, &w}));
    EXPECT_TRUE(notices.reports.empty());
}

} // namespace
