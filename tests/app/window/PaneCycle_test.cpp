// F6 and Shift+F6 between the main window's panes, with the keys that work
// inside each pane.
#include "MainWindowFixture.h"

#include "app/canvas/DesignCanvas.h"
#include "app/window/PaneCycle.h"
#include "components/DesignComponent.h"
#include "controls/ctlPropertyList.h"
#include "controls/ctlTextBox.h"
#include "controls/ctlToolbar.h"
#include "project/DesignModel.h"
#include "project/KVIReader.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace {

using apptest::MainWindowFixture;

// Builds and shows the main window, sends keys to whatever has the focus, and reports which of the
// three panes holds it.
class Panes : public MainWindowFixture
{
protected:
    // Uses EXPECT rather than ASSERT because the method returns a reference; a failed activation
    // is recorded and the test goes on.
    app::frmMain& showActive()
    {
        app::frmMain& w = buildAndShow();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        // Falls back to the window when no widget has the focus.
        QTest::keyClick(focus ? focus : window.get(), k, mods);
        // Runs after every key, before pane() or a screen grab reads the result.
        settle();
    }
    // Which pane holds the focus: "toolbox", "canvas", "grid" or "".
    std::string pane() const
    {
        const QWidget* f = QApplication::focusWidget();
        // True when the focus widget is the pane or lies inside it; no focus widget matches no
        // pane.
        auto in = [f](const QWidget* pane) { return f && (f == pane || pane->isAncestorOf(f)); };
        if (in(window->tbComponents()))
            return "toolbox";
        if (in(window->picContainer()))
            return "canvas";
        if (in(window->plProperties()))
            return "grid";
        return "";
    }
};

struct CycleCase
{
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    std::vector<std::string> panes; // after each key
};

class PaneKeys : public Panes, public ::testing::WithParamInterface<CycleCase>
{
};

// Each case starts with the canvas focused and records the pane after every key, so forwards runs
// canvas, grid, toolbox, canvas and backwards runs the other way round.
TEST_P(PaneKeys, F6GoesRoundThePanes)
{
    app::frmMain& w = showActive();
    w.picContainer()->setFocus();
    settle();
    ASSERT_EQ(pane(), "canvas");
    std::vector<std::string> seen;
    for (const auto& [k, mods] : GetParam().keys) {
        key(k, mods);
        seen.push_back(pane());
    }
    EXPECT_EQ(seen, GetParam().panes);
}

// Short names that keep the key lists in the cases readable.
const Qt::KeyboardModifiers None = Qt::NoModifier;
const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;

INSTANTIATE_TEST_SUITE_P(
    Cases, PaneKeys,
    ::testing::Values(CycleCase{"Forwards", {{Qt::Key_F6, None}, {Qt::Key_F6, None}, {Qt::Key_F6, None}},
                                {"grid", "toolbox", "canvas"}},
                      CycleCase{"Backwards", {{Qt::Key_F6, Shift}, {Qt::Key_F6, Shift}, {Qt::Key_F6, Shift}},
                                {"toolbox", "grid", "canvas"}},
                      CycleCase{"ThereAndBack", {{Qt::Key_F6, None}, {Qt::Key_F6, Shift}}, {"grid", "canvas"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShownFocusCase
{
    const char* name;
    QWidget* (*start)(app::frmMain&); // has the focus before F6
    QWidget* (*pane)(app::frmMain&);  // has it after
    bool currentItem;                 // the selected tool or row is marked too
    bool componentSelected;           // a label on the canvas takes the canvas's keyboard
};

class ShownFocus : public Panes, public ::testing::WithParamInterface<ShownFocusCase>
{
};

// The pane that has the keyboard shows it on the screen: a frame along its
// left edge, and a mark inside the top edge of its current item (the first
// tool, the first row). The canvas shows it too while a component on it has
// the keyboard, as it has while the design is edited.
TEST_P(ShownFocus, ThePaneWithTheKeyboardDrawsAFrame)
{
    app::frmMain& w = showActive();
    QWidget* pane = GetParam().pane(w);
    components::DesignComponent* label = nullptr;
    // A label is added to list 1, placed, shown and given the keyboard; the test waits up to 30
    // seconds for the window to take it as the selected component.
    if (GetParam().componentSelected) {
        auto& list = w.model().list(1);
        label = list.load(list.count());
        label->Move(200, 150, 100, 20);
        label->setVisible(true);
        label->SetFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.SelectedComponent == label; }, 30000));
    }
    GetParam().start(w)->setFocus();
    settle();
    ASSERT_GT(w.plProperties()->RowKeys().size(), 1);
    // Gives the grid and the toolbox a current item at index 1, so the mark can be looked for in
    // both.
    w.plProperties()->setSelectedIndex(1);
    ASSERT_EQ(w.tbComponents()->SelectedIndex(), 1);
    // On the canvas the frame is looked for in the part that is shown, not in the whole widget, at
    // the left edge and half its height.
    const QRect area = pane == w.picContainer() ? w.picContainer()->shownArea() : pane->rect();
    const QPoint frame(area.left(), area.center().y());
    const QPoint mark(10, 2);
    // Grabbed before F6, so each pixel below is compared with the pane as it looked without the
    // keyboard.
    const QImage without = pane->grab().toImage();

    key(Qt::Key_F6);
    ASSERT_TRUE(pane->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == pane);
    if (label)
        ASSERT_TRUE(QApplication::focusWidget() == label || label->isAncestorOf(QApplication::focusWidget()));
    const QImage with = pane->grab().toImage();
    EXPECT_NE(with.pixelColor(frame), without.pixelColor(frame));
    // The column next to the edge must change too, so the frame is at least two pixels wide.
    EXPECT_NE(with.pixelColor(frame + QPoint(1, 0)), without.pixelColor(frame + QPoint(1, 0)));
    if (GetParam().currentItem)
        EXPECT_NE(with.pixelColor(mark), without.pixelColor(mark));

    // A second F6 moves the keyboard on, and the frame pixel must be as it was before.
    key(Qt::Key_F6);
    EXPECT_EQ(pane->grab().toImage().pixelColor(frame), without.pixelColor(frame)) << "gone with the keyboard";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownFocus,
    ::testing::Values(ShownFocusCase{"Toolbox", [](app::frmMain& w) -> QWidget* { return w.plProperties(); },
                                     [](app::frmMain& w) -> QWidget* { return w.tbComponents(); }, true, false},
                      ShownFocusCase{"Canvas", [](app::frmMain& w) -> QWidget* { return w.tbComponents(); },
                                     [](app::frmMain& w) -> QWidget* { return w.picContainer(); }, false, false},
                      ShownFocusCase{"CanvasWhileAComponentHasTheKeyboard",
                                     [](app::frmMain& w) -> QWidget* { return w.tbComponents(); },
                                     [](app::frmMain& w) -> QWidget* { return w.picContainer(); }, false, true},
                      ShownFocusCase{"Grid", [](app::frmMain& w) -> QWidget* { return w.picContainer(); },
                                     [](app::frmMain& w) -> QWidget* { return w.plProperties(); }, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Panes, ArrowKeysInTheToolboxPickATool)
{
    app::frmMain& w = showActive();
    w.tbComponents()->setFocus();
    settle();
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    // Two Down keys from the current item, index 1, reach index 3; the tool state follows, and so
    // does the menu entry at position 2.
    EXPECT_EQ(w.tbComponents()->SelectedIndex(), 3);
    EXPECT_EQ(state.SelectedTool, 3);
    EXPECT_TRUE(w.mnuObjectsObject[2]->isChecked());
    // End selects tool 15 while the focus stays in the toolbox.
    key(Qt::Key_End);
    EXPECT_EQ(state.SelectedTool, 15);
    EXPECT_EQ(pane(), "toolbox");
}

// With a component selected the canvas pane gives the focus back to it, so
// the grid keeps showing its properties; Tab still cycles the components.
TEST_F(Panes, TheCanvasPaneReturnsToTheSelectedComponentAndTabCyclesComponents)
{
    app::frmMain& w = showActive();
    // Loads the example design so that at least two components lie on the canvas.
    project::ReadKVIFile(w.model(), QStringLiteral(QT_TESTCASE_SOURCEDIR "/app/data/Beispiel.kvi"));
    settle();
    std::vector<components::DesignComponent*> placed;
    for (auto* c : w.picContainer()->findChildren<components::DesignComponent*>())
        if (c->isVisible())
            placed.push_back(c);
    ASSERT_GE(placed.size(), 2u);
    placed[0]->setFocus();
    settle();
    ASSERT_EQ(w.SelectedComponent.data(), placed[0]);

    key(Qt::Key_F6);
    EXPECT_EQ(pane(), "grid");
    key(Qt::Key_F6);
    EXPECT_EQ(pane(), "toolbox");
    key(Qt::Key_F6);
    // Returning to the canvas focuses the selected component itself, not the canvas container.
    EXPECT_EQ(QApplication::focusWidget(), placed[0]);
    EXPECT_EQ(w.SelectedComponent.data(), placed[0]);

    // Tab moves the selection to another component and stays within the canvas pane.
    key(Qt::Key_Tab);
    EXPECT_EQ(pane(), "canvas");
    EXPECT_NE(w.SelectedComponent.data(), placed[0]);
    EXPECT_NE(w.SelectedComponent.data(), nullptr);
}

TEST_F(Panes, ArrowsAndEnterInTheGridReachARowsEditor)
{
    // The grid is reached from a selected component, so its rows belong to that component.
    app::frmMain& w = showActive();
    project::ReadKVIFile(w.model(), QStringLiteral(QT_TESTCASE_SOURCEDIR "/app/data/Beispiel.kvi"));
    settle();
    components::DesignComponent* first = nullptr;
    for (auto* c : w.picContainer()->findChildren<components::DesignComponent*>())
        if (c->isVisible() && !first)
            first = c;
    ASSERT_NE(first, nullptr);
    first->setFocus();
    settle();
    key(Qt::Key_F6);
    ASSERT_EQ(pane(), "grid");
    // Row 1 is the category "Allgemein", row 2 the name.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(w.plProperties()->SelectedIndex(), 2);
    // Return opens the text editor of the name row; the focus moves into it but stays inside the
    // grid pane.
    key(Qt::Key_Return);
    EXPECT_TRUE(w.plProperties()->txtText()->isVisible());
    EXPECT_EQ(pane(), "grid") << "the editor lies inside the grid";
    EXPECT_NE(QApplication::focusWidget(), w.plProperties()) << "the focus is in the editor";
}

} // namespace
