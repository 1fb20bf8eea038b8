/*
 * Checks the main window of the designer as it is built and used: its first state and layout, how
 * the inner area lays out and scrolls the canvas, and how the toolbox and the Komponenten menu
 * stay in step. Grid drawing, menu items and the reporting of failures are checked against the
 * fixture's state, settings and notices, which each test reads after acting. MainWindowGridEditing
 * puts a selected label on the active window, and most later suites start from it. Those suites
 * show how a value still being typed in the property grid is stored, or refused, before a key, a
 * command or a close acts on the design.
 */
#include "MainWindowFixture.h"
#include "SaveQuestionHook.h"

#include "app/canvas/DesignCanvas.h"
#include "app/canvas/PropertyBinding.h"
#include "app/window/StatusBar.h"
#include "controls/ctlPropertyList.h"
#include "controls/ctlTextBox.h"
#include "controls/ctlScrollH.h"
#include "controls/ctlScrollV.h"
#include "controls/ctlToolbar.h"
#include "components/DesignComponent.h"
#include "platform/Colour.h"
#include "platform/CommonDialog.h"
#include "platform/RuntimeError.h"
#include "platform/SurfaceWidget.h"
#include "project/DesignModel.h"
#include "project/KVIReader.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <functional>
#include <tuple>

namespace {

using apptest::MainWindowFixture;
using MainWindow = MainWindowFixture;

// Compares every pixel with the background colour, so any grid dot or frame pixel makes the
// surface not blank; a surface of no pixels counts as blank.
bool blank(const platform::Surface& s)
{
    const QColor background = s.background();
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != background)
                return false;
    return true;
}

// Menu items are counted from 0 while toolbox items are counted from 1, so ticked index 6 belongs
// to tool 7.
std::vector<int> tickedObjects(const app::frmMain& w)
{
    std::vector<int> ticked;
    for (int i = 0; i < app::ToolCount; ++i)
        if (w.mnuObjectsObject[i]->isChecked())
            ticked.push_back(i);
    return ticked;
}

TEST_F(MainWindow, LoadPutsTheDesignerIntoItsInitialState)
{
    app::frmMain& w = buildAndShow();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Korvi"));
    EXPECT_EQ(w.model().Menus.size(), 1u);
    EXPECT_EQ(w.model().WindowWidth, 640);
    EXPECT_EQ(w.model().WindowHeight, 480);
    // The toolbox's items are counted from 1, so item 15 is the last of 15.
    ASSERT_EQ(w.tbComponents()->Count(), 15);
    EXPECT_EQ(w.tbComponents()->item(1).Key(), QStringLiteral("label"));
    EXPECT_EQ(w.tbComponents()->item(13).Caption(), QStringLiteral("Multimedia: Bild"));
    EXPECT_EQ(w.tbComponents()->item(15).Icon().size(), QSize(16, 16));
    EXPECT_EQ(w.tbComponents()->SelectedIndex(), 1);
    // Tool 1, the first, is picked at start, so only menu item 0 is ticked, and the state holds 1.
    EXPECT_EQ(tickedObjects(w), std::vector<int>{0});
    EXPECT_EQ(state.SelectedTool, 1);
    // With nothing selected, the grid shows one empty "noobject" category.
    ASSERT_EQ(w.plProperties()->Categories().Count(), 1);
    const auto category = w.plProperties()->Categories().GetCategory(1);
    EXPECT_EQ(category->Key(), QStringLiteral("noobject"));
    EXPECT_EQ(category->Caption(), QStringLiteral("Kein Objekt gewählt"));
    EXPECT_EQ(category->Properties()->Count(), 0);
    EXPECT_TRUE(notices.reports.empty());
}

TEST_F(MainWindow, TitleBarHasOnlyTheCloseBox)
{
    const Qt::WindowFlags flags = build().windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The window must not be a tool window, which would give it a different title bar.
    EXPECT_FALSE((flags & Qt::WindowType_Mask) == Qt::Tool);
}

TEST_F(MainWindow, FirstLayoutOfTheInnerAreaAsCreated)
{
    app::frmMain& w = buildAndShow();
    EXPECT_EQ(w.innerArea()->size(), QSize(865, 452));
    // The property grid starts at x 645 = 150 + 495 and is 220 wide, giving the inner width 865.
    // The status bar lies at y 432 = 20 + 412 and is 20 high, giving the inner height 452.
    EXPECT_EQ(w.picBox()->geometry(), QRect(150, 20, 495, 412));
    // The 640 x 480 canvas shows only 475 pixels across, up to the corner's left edge, and 392
    // down, so both bars are enabled.
    EXPECT_EQ(w.hScroll()->Maximum(), 22);
    EXPECT_EQ(w.vScroll()->Maximum(), 12);
    EXPECT_TRUE(w.hScroll()->Enabled());
    EXPECT_TRUE(w.vScroll()->Enabled());
    EXPECT_EQ(w.picContainer()->geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(w.plProperties()->geometry(), QRect(645, 20, 220, 412));
    EXPECT_EQ(w.stbStatus()->geometry(), QRect(0, 432, 865, 20));
    // The first status panel is the inner width less 200 (865 - 200), as 800 at width 1000 in the
    // next test also shows.
    EXPECT_EQ(w.stbStatus()->panelWidth(1), 665);
    EXPECT_EQ(w.picDummy()->geometry(), QRect(475, 392, 20, 20));
    // Both scroll bars and the corner lie over the canvas.
    const QObjectList& children = w.picBox()->children();
    // The scroll bars and corner come after the canvas among picBox's children, so they are drawn
    // on top of it.
    EXPECT_LT(children.indexOf(w.picContainer()), children.indexOf(w.vScroll()));
    EXPECT_LT(children.indexOf(w.picContainer()), children.indexOf(w.picDummy()));
    // The viewport's grey outline, partly under the scroll bars.
    EXPECT_EQ(w.picBox()->surface().pixel(0, 0), QColor(200, 200, 200));
    EXPECT_EQ(w.picBox()->surface().pixel(494, 411), QColor(200, 200, 200));
}

TEST_F(MainWindow, LayoutFollowsTheInnerSize)
{
    app::frmMain& w = buildAndShow();
    setInnerSize(1000, 800);
    // Across, 1000 - 150 - 220 leaves a 630-pixel box, so 30 of the canvas's 640 pixels are still
    // hidden. Down, the canvas is centred: the box is 760 high, 740 without the bar's 20, and (740
    // - 480) / 2 = 130.
    EXPECT_EQ(w.hScroll()->Maximum(), 5);
    EXPECT_FALSE(w.vScroll()->Enabled());
    EXPECT_EQ(w.picContainer()->pos(), QPoint(0, 130));
    EXPECT_EQ(w.stbStatus()->panelWidth(1), 800);
    // The grid's header follows the right edge: 1000 - 220 = 780.
    EXPECT_EQ(w.imgHeaderProperties()->geometry(), QRect(780, 0, 220, 20));
}

TEST_F(MainWindow, ShownCentredOnTheScreen)
{
    app::frmMain& w = buildAndShow();
    // The window system may add its frame only after the window was placed.
    const QPoint offset = w.frameGeometry().center() - w.screen()->geometry().center();
    const QMargins frame(w.geometry().left() - w.frameGeometry().left(), w.geometry().top() - w.frameGeometry().top(),
                         w.frameGeometry().right() - w.geometry().right(),
                         w.frameGeometry().bottom() - w.geometry().bottom());
    EXPECT_LE(std::abs(offset.x()), 1 + std::max(frame.left(), frame.right()));
    EXPECT_LE(std::abs(offset.y()), 1 + std::max(frame.top(), frame.bottom()));
    EXPECT_EQ(w.innerArea()->size(), QSize(865, 452));
}

// The sample project of the start-up smoke test loads without a notice.
TEST_F(MainWindow, SampleProjectLoads)
{
    app::frmMain& w = buildAndShow();
    // Reading the project straight into the model must also release the canvas's held updates, as
    // updatesHeld shows.
    project::ReadKVIFile(w.model(), QStringLiteral(QT_TESTCASE_SOURCEDIR "/app/data/Beispiel.kvi"));
    EXPECT_TRUE(notices.reports.empty());
    EXPECT_TRUE(notices.boxes.empty());
    EXPECT_EQ(w.model().visibleComponents().size(), 6u);
    EXPECT_FALSE(w.picContainer()->updatesHeld());
}

TEST_F(MainWindow, InnerAreaKeepsItsMinimumSize)
{
    app::frmMain& w = buildAndShow();
    // Asking for far less than the minimum must not shrink the inner area below 390 x 60 or raise
    // a failure report.
    w.resize(100, 30);
    settle();
    EXPECT_GE(w.innerArea()->width(), 390);
    EXPECT_GE(w.innerArea()->height(), 60);
    EXPECT_TRUE(notices.reports.empty());
}

TEST_F(MainWindow, LayoutRequestOfTheModelRunsTheLayout)
{
    app::frmMain& w = buildAndShow();
    w.model().WindowHeight = 100;
    // formResize lays the window out at once. The 100-pixel canvas fits into the 392 visible
    // pixels, so it is centred and the vertical bar is disabled.
    w.model().formResize();
    EXPECT_EQ(w.picContainer()->height(), 100);
    EXPECT_EQ(w.picContainer()->y(), 146);   // (392 - 100) / 2
    EXPECT_FALSE(w.vScroll()->Enabled());
    // A designed window of -5 x 0 is laid out and drawn without failing.
    w.model().WindowWidth = -5;
    w.model().WindowHeight = 0;
    // A negative width is clamped to 0, so the canvas becomes 0 x 0.
    w.model().formResize();
    EXPECT_EQ(w.picContainer()->size(), QSize(0, 0));
    EXPECT_TRUE(notices.reports.empty());
}

TEST_F(MainWindow, ScrollingMovesTheCanvasByEightPixelsAStep)
{
    app::frmMain& w = buildAndShow();
    qint16 value = 5;
    // Each scroll step moves the canvas by 8 pixels: 5 steps give -40, and 3 steps across give
    // -24.
    w.vScroll_Scroll(value);
    EXPECT_EQ(w.picContainer()->pos(), QPoint(0, -40));
    value = 3;
    w.hScroll_Scroll(value);
    EXPECT_EQ(w.picContainer()->pos(), QPoint(-24, -40));
    // A new layout puts a scrolling direction back to its start.
    w.Form_Resize();
    EXPECT_EQ(w.picContainer()->pos(), QPoint(0, 0));
    EXPECT_EQ(w.vScroll()->Value(), 0);
}

TEST_F(MainWindow, PickingAToolInTheToolboxTicksItsMenuItem)
{
    app::frmMain& w = buildAndShow();
    // Row 7, "Schalter", is the seventh 40-pixel row.
    QTest::mouseClick(w.tbComponents(), Qt::LeftButton, {}, QPoint(60, 6 * 40 + 20));
    EXPECT_EQ(w.tbComponents()->SelectedIndex(), 7);
    EXPECT_EQ(tickedObjects(w), std::vector<int>{6});
    EXPECT_EQ(state.SelectedTool, 7);
}

TEST_F(MainWindow, PickingAToolInTheMenuSelectsItInTheToolbox)
{
    app::frmMain& w = buildAndShow();
    std::vector<bool> ignoredDuringEvent;
    // Records IgnoreToolSelection at the moment the toolbox reports its change. The window sets
    // the flag while it moves the toolbox itself, so that event doesn't run the selection back
    // into the menu.
    QObject::connect(w.tbComponents(), &vantrel::ctlToolbar::SelectionChanged,
                     [&](qint16&) { ignoredDuringEvent.push_back(w.IgnoreToolSelection); });
    // Menu item 14 matches tool 15, the last.
    w.mnuObjectsObject[14]->trigger();
    EXPECT_EQ(w.tbComponents()->SelectedIndex(), 15);
    EXPECT_EQ(tickedObjects(w), std::vector<int>{14});
    EXPECT_EQ(state.SelectedTool, 15);
    EXPECT_EQ(ignoredDuringEvent, std::vector<bool>{true});
    EXPECT_FALSE(w.IgnoreToolSelection);
    // Choosing the ticked item again keeps it ticked.
    w.mnuObjectsObject[14]->trigger();
    EXPECT_EQ(tickedObjects(w), std::vector<int>{14});
}

TEST_F(MainWindow, WithoutSettingsTheGridIsBlackDots)
{
    app::frmMain& w = buildAndShow();
    const platform::Surface& canvas = w.picContainer()->surface();
    ASSERT_EQ(canvas.width(), 640);
    // Without stored settings the grid has black dots, with one at (10, 10), and a black frame
    // down x 0; (5, 5) lies between them.
    EXPECT_EQ(canvas.pixel(10, 10), QColor(Qt::black));
    EXPECT_EQ(canvas.pixel(0, 5), QColor(Qt::black));   // the frame
    EXPECT_EQ(canvas.pixel(5, 5), canvas.background());
    // Drawing from defaults writes nothing to the settings.
    EXPECT_TRUE(settings.writes.isEmpty());
}

TEST_F(MainWindow, StoredGridStyleAndColourAreDrawn)
{
    state.GridStyle = 2;
    state.GridColor = platform::RGB(255, 0, 0);
    app::frmMain& w = buildAndShow();
    // Style 2 in red puts a red pixel at (10, 5), where the default dots leave background.
    EXPECT_EQ(w.picContainer()->surface().pixel(10, 5), QColor(Qt::red));
}

TEST_F(MainWindow, GridSwitchedOffAndOnAgainRedrawsGridAndFrame)
{
    app::frmMain& w = buildAndShow();
    w.mnuViewShowGrid->trigger();
    EXPECT_FALSE(w.mnuViewShowGrid->isChecked());
    // Switching the grid off clears the canvas completely, frame included.
    EXPECT_TRUE(blank(w.picContainer()->surface()));
    w.mnuViewShowGrid->trigger();
    EXPECT_TRUE(w.mnuViewShowGrid->isChecked());
    EXPECT_EQ(w.picContainer()->surface().pixel(10, 10), QColor(Qt::black));
    // (639, 479), the last pixel of the 640 x 480 canvas, shows that the frame is drawn again as
    // well.
    EXPECT_EQ(w.picContainer()->surface().pixel(639, 479), QColor(Qt::black));
}

TEST_F(MainWindow, WithTheGridHiddenAResizeDrawsNothing)
{
    app::frmMain& w = buildAndShow();
    w.mnuViewShowGrid->trigger();
    setInnerSize(1000, 800);
    // Neither the window's new size nor the model's layout request may draw the hidden grid.
    w.model().formResize();
    EXPECT_TRUE(blank(w.picContainer()->surface()));
}

TEST_F(MainWindow, ClearedSelectionShowsNoObject)
{
    app::frmMain& w = buildAndShow();
    // An extra category shows whether the reset rebuilds the grid rather than leaving it as it
    // was.
    w.plProperties()->Categories().Add(QStringLiteral("other"), QStringLiteral("Other"));
    w.model().newProject();
    EXPECT_TRUE(w.SelectedComponent.isNull());
    ASSERT_EQ(w.plProperties()->Categories().Count(), 1);
    EXPECT_EQ(w.plProperties()->Categories().GetCategory(1)->Key(), QStringLiteral("noobject"));
}

// A label placed on the shown, active main window and selected; the value
// column of a grid row is clicked as a user would.
class MainWindowGridEditing : public MainWindowFixture
{
protected:
    // Builds and shows the window and waits up to 30 seconds for it to become active, as keyboard
    // tests need. Every modal dialog is counted and returns 0. The label gets FontSize 12, and the
    // test waits until focus has made it the selected component.
    components::DesignComponent* selectedLabel()
    {
        app::frmMain& w = buildAndShow();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, 30000));
        modal.setHook([this](QDialog&) {
            ++dialogs;
            return 0;
        });
        auto& list = w.model().list(1);
        components::DesignComponent* c = list.load(list.count());
        c->Move(20, 20, 150, 40);
        c->setProperty(QStringLiteral("FontSize"), 12);
        c->setVisible(true);
        c->SetFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.SelectedComponent == c; }, 30000));
        return c;
    }

    // Clicks the value of the row and returns where the keyboard is then.
    QWidget* clickValue(const QString& rowKey)
    {
        vantrel::ctlPropertyList* grid = window->plProperties();
        // Grid row keys carry a "*" before the property key, and the row must be found past index
        // 0.
        const int row = grid->RowKeys().indexOf(QStringLiteral("*") + rowKey);
        EXPECT_GT(row, 0);
        // Rows are 19 pixels high and numbered from 1, so (row - 1) * 19 + 9 is the middle of the
        // row; width - 40 falls in the value column.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(grid->width() - 40, (row - 1) * 19 + 9));
        // The widget with the keyboard after the click is the row's editor, or null when none
        // opened.
        return QApplication::focusWidget();
    }

    int dialogs = 0;
};

struct TypedValueCase
{
    const char* name;
    const char* rowKey;
    const char* property;
    const char* typed;
    int stored; // what the label holds afterwards
};

class TypedValueThenCanvasClick : public MainWindowGridEditing, public ::testing::WithParamInterface<TypedValueCase>
{};

// Ctrl+A in the box selects its text and opens no wizard; the click on the
// canvas stores the value through the same checks as Enter. (A refused value
// keeps the canvas from taking the keyboard: RefusalOnShortcut.)
TEST_P(TypedValueThenCanvasClick, IsStoredOrRefusedAsEnterWouldDo)
{
    const TypedValueCase& t = GetParam();
    components::DesignComponent* c = selectedLabel();
    QWidget* keyboard = clickValue(QString::fromLatin1(t.rowKey));
    ASSERT_TRUE(keyboard);
    // Ctrl+A is also the SQL wizard's shortcut, so the dialog count of 0 below shows that the
    // editor kept it.
    QTest::keyClick(keyboard, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(keyboard, t.typed);
    // A click on the canvas, far from the label at (20, 20), ends the edit and takes the keyboard.
    QTest::mouseClick(window->picContainer(), Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(c->getProperty(QString::fromLatin1(t.property)).toDouble(), t.stored);
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(notices.reports.empty());
    EXPECT_FALSE(window->plProperties()->editorShown());
    // Focus on the canvas clears the selection, which only happens if the value was stored and
    // accepted.
    EXPECT_TRUE(window->SelectedComponent.isNull()); // the canvas took the focus
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedValueThenCanvasClick,
    ::testing::Values(TypedValueCase{"FontSize", "fontsize", "FontSize", "14", 14},
                      TypedValueCase{"Left", "left", "Left", "35", 35}),
    [](const auto& info) { return std::string(info.param.name); });

struct HeldKeyCase
{
    const char* name;
    const char* rowKey;
    int key;
    Qt::KeyboardModifiers modifiers;
};

class KeysWhileEditing : public MainWindowGridEditing, public ::testing::WithParamInterface<HeldKeyCase>
{};

TEST_P(KeysWhileEditing, NeverActOnTheDesign)
{
    components::DesignComponent* c = selectedLabel();
    QWidget* keyboard = clickValue(QString::fromLatin1(GetParam().rowKey));
    ASSERT_TRUE(keyboard);
    ASSERT_TRUE(window->plProperties()->editorShown());
    // Each key is also a design shortcut: Delete removes, Ctrl+N starts a new project and Ctrl+A
    // opens the SQL wizard. While the editor is shown, none may reach the design.
    QTest::keyClick(keyboard, Qt::Key(GetParam().key), GetParam().modifiers);
    EXPECT_TRUE(c->Visible());
    EXPECT_EQ(window->model().list(1).visibleCount(), 1);
    EXPECT_EQ(window->SelectedComponent, c);
    EXPECT_EQ(dialogs, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeysWhileEditing,
    ::testing::Values(HeldKeyCase{"DeleteInTheDropDown", "align", Qt::Key_Delete, Qt::NoModifier},
                      HeldKeyCase{"SqlWizardInTheTextBox", "value", Qt::Key_A, Qt::ControlModifier},
                      HeldKeyCase{"NewProjectInTheDropDown", "align", Qt::Key_N, Qt::ControlModifier},
                      HeldKeyCase{"SqlWizardInTheDropDown", "align", Qt::Key_A, Qt::ControlModifier}),
    [](const auto& info) { return std::string(info.param.name); });

// --- A value still being typed when a command uses the design ---

struct DesignCommandCase
{
    const char* name;
    std::function<void(app::frmMain&)> run;
};

struct PendingValueCase
{
    const char* name;
    const char* rowKey;
    const char* property;
    const char* typed;
    const char* stored; // what the label holds afterwards
    // Whether the typed value is refused, in which case the command must not run.
    bool refused;
};

class CommandWithPendingValue
    : public MainWindowGridEditing,
      public ::testing::WithParamInterface<std::tuple<DesignCommandCase, PendingValueCase>>
{
protected:
    // File dialogs are cancelled; nothing opens for real.
    std::shared_ptr<platform::RecordingCommonDialogBackend> backend =
        std::make_shared<platform::RecordingCommonDialogBackend>();
    // No answers are queued, so each file dialog is cancelled, and only its request is logged.
    platform::ScopedCommonDialogBackend scope{backend};
};

// The typed text is stored exactly as Enter stores it before the command
// runs; a refused one stops the command and stays in the open text box.
TEST_P(CommandWithPendingValue, StoresTheValueFirstOrStops)
{
    const DesignCommandCase& command = std::get<0>(GetParam());
    const PendingValueCase& value = std::get<1>(GetParam());
    QPointer<components::DesignComponent> c = selectedLabel();
    QWidget* keyboard = clickValue(QString::fromLatin1(value.rowKey));
    ASSERT_TRUE(keyboard);
    QTest::keyClick(keyboard, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(keyboard, value.typed);

    // The command runs while the typed text is still in the open editor.
    command.run(*window);

    // A QPointer turns null if the label is destroyed, so this catches New or Open having emptied
    // the design.
    ASSERT_TRUE(c) << "the design was dropped";
    EXPECT_EQ(c->getProperty(QString::fromLatin1(value.property)).toString(), QString::fromLatin1(value.stored));
    EXPECT_TRUE(window->isVisible());
    vantrel::ctlPropertyList* grid = window->plProperties();
    if (value.refused) {
        ASSERT_EQ(notices.reports.size(), 1u);
        // The refusal is reported under the property-change tag, as Enter's refusal would be.
        EXPECT_EQ(notices.reports[0].errorFunction, app::PropertyBinding::PropertyChangedTag);
        // Nothing of the command ran: no question, no window, no file dialog.
        EXPECT_EQ(dialogs, 0);
        EXPECT_TRUE(backend->requests.empty());
        ASSERT_TRUE(grid->txtText()->isVisible());
        EXPECT_EQ(grid->txtText()->Text(), QString::fromLatin1(value.typed));
        // The editor stays open on the same row, holding the refused text so the user can correct
        // it.
        EXPECT_EQ(grid->RowKeys().value(grid->SelectedIndex()), QStringLiteral("*") + value.rowKey);
    } else {
        EXPECT_TRUE(notices.reports.empty());
        // A stored value marks the design, so the command's save question or file dialog then deal
        // with a changed design.
        EXPECT_TRUE(window->model().isChanged());
    }
}

const DesignCommandCase designCommands[] = {
    {"CloseBox", [](app::frmMain& w) { w.close(); }},
    {"End", [](app::frmMain& w) { w.mnuFileEnd->trigger(); }},
    {"SaveAs", [](app::frmMain& w) { w.mnuFileSave->trigger(); }},
    {"New", [](app::frmMain& w) { w.mnuFileNew->trigger(); }},
    {"Open", [](app::frmMain& w) { w.mnuFileOpen->trigger(); }},
    {"ImportJava", [](app::frmMain& w) { w.mnuFileImportJava->trigger(); }},
    {"ExportJava", [](app::frmMain& w) { w.mnuProjectExportJava->trigger(); }},
    {"ExportText", [](app::frmMain& w) { w.mnuProjectExportText->trigger(); }},
    {"ExportBlueJ", [](app::frmMain& w) { w.mnuProjectExportBlueJ->trigger(); }},
    {"StartBlueJ", [](app::frmMain& w) { w.mnuFileStartBlueJ->trigger(); }},
    {"GenerateCode", [](app::frmMain& w) { w.mnuCodeGenerate->trigger(); }},
    {"UpdateEnd", [](app::frmMain& w) { w.askToSaveChanges(); }},
    {"SessionEnd", [](app::frmMain& w) { w.cancelSessionEnd(true); }},
};

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandWithPendingValue,
    ::testing::Combine(::testing::ValuesIn(designCommands),
                       ::testing::Values(PendingValueCase{"Caption", "value", "Caption", "Neu", "Neu", false},
                                         PendingValueCase{"RefusedLeft", "left", "Left", "99999999999", "20",
                                                          true})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// --- Closing the window ---

struct CloseCase
{
    const char* name;
    bool typed;          // "Neu" is still being typed as the label's caption
    // A second slot on PropertyChanged throws a RuntimeError numbered 7 while the typed value is
    // stored.
    bool storeFails;     // storing the typed value fails unexpectedly
    // The dialog hook counts the question, then throws the same error instead of answering.
    bool questionFails;  // the save question fails unexpectedly
    const char* button;  // the answer to the save question
    bool closes;
    const char* caption; // what the label holds afterwards
    int asked;           // times the save question was asked
};

class ClosingTheWindow : public MainWindowGridEditing, public ::testing::WithParamInterface<CloseCase>
{};

// The design starts as saved. A value still being typed is stored before
// anything else, whether or not the design had changed, and then asks the
// save question as any other change does. A failure of either step is
// reported and keeps the window open with the design.
TEST_P(ClosingTheWindow, ClosesOnlyAfterTheStoreAndTheQuestionAllowIt)
{
    const CloseCase& c = GetParam();
    QPointer<components::DesignComponent> label = selectedLabel();
    // The design starts as saved, so only this test's edit can mark it.
    window->model().markUnchanged();
    if (c.typed) {
        QWidget* keyboard = clickValue(QStringLiteral("value"));
        ASSERT_TRUE(keyboard);
        QTest::keyClick(keyboard, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(keyboard, "Neu");
    } else {
        // Without a typed value the caption is changed through the model, so the design counts as
        // changed before the close.
        window->model().setComponentProperty(label, QStringLiteral("Caption"), QStringLiteral("Neu"));
    }
    // A typed value isn't stored yet, so the design counts as changed only when the caption was
    // set through the model.
    ASSERT_EQ(window->model().isChanged(), !c.typed);
    const platform::RuntimeError failure(7, QStringLiteral("Nicht genügend Speicher"));
    if (c.storeFails)
        QObject::connect(window->plProperties(), &vantrel::ctlPropertyList::PropertyChanged, window.get(),
                         [failure](QString&, QVariant&) { throw failure; });
    apptest::SaveQuestionHook question;
    question.install(modal, QString::fromLatin1(c.button));
    if (c.questionFails)
        modal.setHook([&question, failure](QDialog&) -> int {
            ++question.asked;
            throw failure;
        });

    // close returns whether the window accepted the close.
    EXPECT_EQ(window->close(), c.closes);

    ASSERT_TRUE(label) << "the design was dropped";
    EXPECT_EQ(window->isVisible(), !c.closes);
    EXPECT_EQ(label->getProperty(QStringLiteral("Caption")).toString(), QString::fromLatin1(c.caption));
    EXPECT_EQ(question.asked, c.asked);
    const bool fails = c.storeFails || c.questionFails;
    // Each failure is reported once, with its error number 7, and is not swallowed.
    ASSERT_EQ(notices.reports.size(), fails ? 1u : 0u);
    if (fails)
        EXPECT_EQ(notices.reports[0].number, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClosingTheWindow,
    ::testing::Values(CloseCase{"TypedValueOnASavedDesignIsStoredAndAsked", true, false, false, "&Nein", true, "Neu",
                                1},
                      CloseCase{"TypedValueThenAbbrechenKeepsTheWindow", true, false, false, "Abbrechen", false, "Neu",
                                1},
                      CloseCase{"FailedStoreKeepsTheWindow", true, true, false, "&Nein", false, "Neu", 0},
                      CloseCase{"FailedQuestionKeepsTheWindow", false, false, true, "&Nein", false, "Neu", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// After a refused value the row shows what the component holds, not what
// was typed.
TEST_F(MainWindowGridEditing, ARefusedValueLeavesTheComponentsValueInTheRow)
{
    components::DesignComponent* c = selectedLabel();
    QWidget* keyboard = clickValue(QStringLiteral("left"));
    ASSERT_TRUE(keyboard);
    QTest::keyClick(keyboard, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(keyboard, "99999999999");
    // Enter stores as the other paths do, and the value is refused.
    QTest::keyClick(keyboard, Qt::Key_Return);

    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(c->Left(), 20.0f);
    const auto row = window->plProperties()->Category(QStringLiteral("position"))->Properties()->GetProperty(
        QStringLiteral("left"));
    // The row is rebuilt from the component, 20, not left showing the typed digits.
    EXPECT_EQ(row->Value(), c->getProperty(QStringLiteral("Left")));
    EXPECT_EQ(window->SelectedComponent, c);
}

// Delete deletes only while the keyboard is on the design.
struct KeyboardElsewhereCase
{
    const char* name;
    std::function<void(app::frmMain&, QWidget* valueEditor)> moveKeyboard;
    // Returns the pane that must hold the keyboard after moveKeyboard.
    QWidget* (*pane)(const app::frmMain&);
};

class DeleteElsewhere : public MainWindowGridEditing, public ::testing::WithParamInterface<KeyboardElsewhereCase>
{};

TEST_P(DeleteElsewhere, DeletesNothing)
{
    components::DesignComponent* c = selectedLabel();
    QWidget* editor = nullptr;
    // Only this case opens the value editor first, so that Enter has something to close.
    if (std::string(GetParam().name) == "GridAfterEnter") {
        editor = clickValue(QStringLiteral("value"));
        ASSERT_TRUE(editor);
    }
    GetParam().moveKeyboard(*window, editor);
    QWidget* keyboard = QApplication::focusWidget();
    ASSERT_TRUE(keyboard);
    QWidget* pane = GetParam().pane(*window);
    // The keyboard must be on the expected pane or one of its children, with no editor open,
    // before Delete is pressed.
    ASSERT_TRUE(keyboard == pane || pane->isAncestorOf(keyboard));
    ASSERT_FALSE(window->plProperties()->editorShown());

    QTest::keyClick(keyboard, Qt::Key_Delete);

    // The label is still there and still the only one shown in its list.
    EXPECT_TRUE(c->Visible());
    EXPECT_EQ(window->model().list(1).visibleCount(), 1);
}

QWidget* gridPane(const app::frmMain& w) { return w.plProperties(); }
QWidget* toolboxPane(const app::frmMain& w) { return w.tbComponents(); }

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteElsewhere,
    ::testing::Values(KeyboardElsewhereCase{"GridAfterEnter",
                                            [](app::frmMain&, QWidget* editor) {
                                                // Enter stores the value and closes the editor,
                                                // leaving the keyboard in the grid.
                                                QTest::keyClick(editor, Qt::Key_Return);
                                            },
                                            gridPane},
                      KeyboardElsewhereCase{"GridByF6",
                                            [](app::frmMain&, QWidget*) {
                                                // F6 moves the keyboard from the design to the grid.
                                                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
                                            },
                                            gridPane},
                      KeyboardElsewhereCase{"ToolboxByShiftF6",
                                            [](app::frmMain&, QWidget*) {
                                                // Shift+F6 moves the keyboard to the toolbox.
                                                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6,
                                                                Qt::ShiftModifier);
                                            },
                                            toolboxPane}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, FailureInAnEventHandlerShowsTheErrorReportWithoutTag)
{
    build();
    // guarded catches the error and reports it with its number and an empty function tag.
    platform::guarded([] { throw platform::RuntimeError(5, QStringLiteral("Ungültiger Prozeduraufruf")); });
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].number, 5);
    EXPECT_EQ(notices.reports[0].errorFunction, QString());
}

TEST_F(MainWindow, ClosingIsNeverRefused)
{
    app::frmMain& w = buildAndShow();
    // An unchanged design closes without any question or notice.
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(notices.boxes.empty());
}

TEST_F(MainWindow, FileDialogIsOneInstance)
{
    app::frmMain& w = build();
    // Both calls return the same object, so the dialog keeps its last path and filter between
    // commands.
    EXPECT_EQ(&w.fileDialog(), &w.fileDialog());
}

// ---- the menu bar

QStringList itemCaptions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* a : menu->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return captions;
}

TEST_F(MainWindow, MenuBarHasEveryMenuInOrder)
{
    app::frmMain& w = build();
    QStringList titles;
    for (const QAction* a : w.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&Datei", "&Projekt", "&Ansicht", "&Code", "&Komponenten", "&Funktionen", "&?"}));
    EXPECT_EQ(itemCaptions(w.mnuFile),
              (QStringList{"&Neues Projekt", "-", "&Speichern unter . . .", "&Öffnen", "-", "&Importieren", "-",
                           "&Optionen", "-", "BlueJ starten", "-", "&Beenden"}));
    EXPECT_EQ(itemCaptions(w.mnuFileImport), QStringList{"Aus SuMAnwendung.&java"});
    EXPECT_EQ(itemCaptions(w.mnuProject), (QStringList{"Projekteinstellungen", "&Exportieren"}));
    EXPECT_EQ(itemCaptions(w.mnuProjectExport),
              (QStringList{"Als &BlueJ - Projekt", "Als .&java - Datei", "Als .&txt - Datei"}));
    EXPECT_EQ(itemCaptions(w.mnuView), QStringList{"&Gitternetz anzeigen"});
    EXPECT_EQ(itemCaptions(w.mnuCode),
              (QStringList{"Code &generieren", "-", "&Menü einbeziehen", "&SQL einbeziehen"}));
    EXPECT_EQ(itemCaptions(w.mnuObjects),
              (QStringList{"An &Raster ausrichten", "-", "Etikett", "Knopf", "Textfeld", "Zeichenbereich",
                           "Zeilenbereich", "Kennwortfeld", "Schalter", "Radiogruppe", "Auswahl", "Regler",
                           "Fortschrittsbalken", "Tabelle", "Multimedia: Bild", "Multimedia: Ton",
                           "Multimedia: Film"}));
    EXPECT_EQ(itemCaptions(w.mnuFunctions), (QStringList{"&Menügenerator", "&SQL Assistent"}));
    EXPECT_EQ(itemCaptions(w.mnuHelp),
              (QStringList{"&Hilfe", "-", "Programmupdate", "Spenden", "-", "Über &Korvi"}));
}

struct ItemCase
{
    const char* name;
    // A pointer to the frmMain member that holds the action, read with w.*item.
    QAction* app::frmMain::*item;
    const char* shortcut;   // "" for none
    bool checkable;
    bool checked;           // at start, after loading
};

class MenuItem : public MainWindowFixture, public testing::WithParamInterface<ItemCase>
{
};

TEST_P(MenuItem, ShortcutAndTick)
{
    const ItemCase& c = GetParam();
    app::frmMain& w = build();
    const QAction* a = w.*c.item;
    ASSERT_NE(a, nullptr);
    // An empty string builds an empty key sequence, matching an item with no shortcut.
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
    EXPECT_EQ(a->isCheckable(), c.checkable);
    EXPECT_EQ(a->isChecked(), c.checked);
    // Every item is enabled right after build; the code options are only set as their menu is
    // about to show.
    EXPECT_TRUE(a->isEnabled());
}

using F = app::frmMain;
INSTANTIATE_TEST_SUITE_P(
    Table, MenuItem,
    testing::Values(ItemCase{"FileNew", &F::mnuFileNew, "Ctrl+N", false, false},
                    ItemCase{"FileSave", &F::mnuFileSave, "Ctrl+S", false, false},
                    ItemCase{"FileOpen", &F::mnuFileOpen, "Ctrl+O", false, false},
                    ItemCase{"FileImportJava", &F::mnuFileImportJava, "Ctrl+I", false, false},
                    ItemCase{"FileOptions", &F::mnuFileOptions, "Ctrl+P", false, false},
                    ItemCase{"FileStartBlueJ", &F::mnuFileStartBlueJ, "", false, false},
                    ItemCase{"FileEnd", &F::mnuFileEnd, "", false, false},
                    ItemCase{"ProjectSettings", &F::mnuProjectSettings, "", false, false},
                    ItemCase{"ProjectExportBlueJ", &F::mnuProjectExportBlueJ, "Ctrl+E", false, false},
                    ItemCase{"ProjectExportJava", &F::mnuProjectExportJava, "", false, false},
                    ItemCase{"ProjectExportText", &F::mnuProjectExportText, "", false, false},
                    ItemCase{"ViewShowGrid", &F::mnuViewShowGrid, "Ctrl+G", true, true},
                    ItemCase{"CodeGenerate", &F::mnuCodeGenerate, "", false, false},
                    ItemCase{"CodeMenu", &F::mnuCodeMenu, "", true, false},
                    ItemCase{"CodeSQL", &F::mnuCodeSQL, "", true, false},
                    ItemCase{"ObjectsGrid", &F::mnuObjectsGrid, "", true, true},
                    ItemCase{"FunctionsMenuGenerator", &F::mnuFunctionsMenuGenerator, "Ctrl+M", false, false},
                    ItemCase{"FunctionsSQLGenerator", &F::mnuFunctionsSQLGenerator, "Ctrl+A", false, false},
                    ItemCase{"HelpHelp", &F::mnuHelpHelp, "F1", false, false},
                    ItemCase{"HelpUpdate", &F::mnuHelpUpdate, "", false, false},
                    ItemCase{"HelpDonate", &F::mnuHelpDonate, "", false, false},
                    ItemCase{"HelpAbout", &F::mnuHelpAbout, "", false, false}),
    [](const testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindow, SwitchesToggleTheirOwnTicks)
{
    app::frmMain& w = build();
    for (QAction* a : {w.mnuObjectsGrid, w.mnuCodeMenu, w.mnuCodeSQL}) {
        const bool before = a->isChecked();
        a->trigger();
        // Each switch must flip its own tick on a trigger and flip it back on the next, in either
        // starting state.
        EXPECT_NE(a->isChecked(), before) << a->text().toStdString();
        a->trigger();
        EXPECT_EQ(a->isChecked(), before) << a->text().toStdString();
    }
}

} // namespace
