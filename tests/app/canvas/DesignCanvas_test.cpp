// The design canvas: its repaint hold, and the canvas as the main window
// wires it, where real mouse and key events on an active window place,
// select, move and delete components.
#include "app/canvas/DesignCanvas.h"

#include "MainWindowFixture.h"
#include "app/state/AppState.h"
#include "app/canvas/BandShape.h"
#include "app/window/LoadingCanvasNotices.h"
#include "app/state/ModalRunner.h"
#include "app/state/SettingsStore.h"
#include "app/window/StatusBar.h"
#include "app/window/frmMain.h"
#include "components/DesignComponent.h"
#include "controls/clsCategories.h"
#include "controls/ctlPropertyList.h"
#include "controls/ctlScrollH.h"
#include "controls/ctlScrollV.h"
#include "controls/ctlTextBox.h"
#include "platform/Colour.h"
#include "platform/Cp1252.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"
#include "project/JavaGenerator.h"
#include "project/JavaImport.h"
#include "project/KVIReader.h"
#include "project/KVIWriter.h"

#include "components/dEtikett.h"

#include <QAction>
#include <QtWidgets/private/qwidget_p.h>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <set>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using app::DesignCanvas;

// Counts the paint events of one widget and everything on it.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* w) : m_widget(w) { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int paints = 0;
    std::set<const QObject*> painted;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() &&
            (o == m_widget || m_widget->isAncestorOf(static_cast<QWidget*>(o))))
        {
            ++paints;
            painted.insert(o);
        }
        return false;
    }

private:
    QWidget* m_widget;
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

TEST(DesignCanvas, HoldsNestAndTheLastReleaseRepaints)
{
    DesignCanvas canvas;
    canvas.resize(100, 80);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas, 30000));
    settle();
    PaintCounter counter(&canvas);

    canvas.holdUpdates();
    canvas.holdUpdates();
    canvas.update();
    settle();
    EXPECT_EQ(counter.paints, 0);
    canvas.releaseUpdates();
    EXPECT_TRUE(canvas.updatesHeld());
    canvas.update();
    settle();
    EXPECT_EQ(counter.paints, 0);
    canvas.releaseUpdates();
    EXPECT_FALSE(canvas.updatesHeld());
    settle();
    EXPECT_GE(counter.paints, 1);
    // A release too many changes nothing.
    canvas.releaseUpdates();
    EXPECT_FALSE(canvas.updatesHeld());
    EXPECT_TRUE(canvas.updatesEnabled());
}

// Whether Qt's repaint manager has the widget on its list of widgets to
// repaint one by one.
bool markedForRepaint(QWidget* w) { return QWidgetPrivate::get(w)->inDirtyList; }

TEST(DesignCanvas, ReleasingTheHoldMarksOnlyTheCanvasAndPaintsEveryComponent)
{
    // Each component marked on its own would make the repaint manager walk
    // all later siblings of each: the square of their number.
    DesignCanvas canvas;
    canvas.resize(400, 300);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas, 30000));
    settle();
    canvas.holdUpdates();
    std::vector<components::DesignComponent*> placed;
    for (int i = 0; i < 12; ++i) {
        auto* c = new components::dEtikett(&canvas);
        c->Move((i % 4) * 90, (i / 4) * 60, 80, 40);
        c->setVisible(true);
        placed.push_back(c);
    }
    PaintCounter counter(&canvas);
    canvas.releaseUpdates();
    for (auto* c : placed) {
        EXPECT_TRUE(c->updatesEnabled());
        EXPECT_FALSE(markedForRepaint(c));
        for (QWidget* part : c->findChildren<QWidget*>())
            EXPECT_TRUE(part->updatesEnabled());
    }
    EXPECT_TRUE(markedForRepaint(&canvas));
    settle();
    int componentsPainted = 0;
    for (auto* c : placed)
        componentsPainted += c->visibleRegion().isEmpty() ? 0 : 1;
    EXPECT_EQ(componentsPainted, 12);
    EXPECT_GE(counter.paints, 13); // the canvas and every component
}

TEST(DesignCanvas, ComponentsShowTheirPicturesWithoutClaimingToBeOpaque)
{
    // An opaque child makes Qt subtract it from every sibling's repaint,
    // which grows with the square of the number of components.
    DesignCanvas canvas;
    canvas.resize(200, 150);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas, 30000));
    auto* c = new components::dEtikett(&canvas);
    c->Move(20, 30, 80, 40);
    c->setProperty(QStringLiteral("Caption"), QStringLiteral("Hallo"));
    c->setVisible(true);
    c->SetFocus();
    settle();
    for (QWidget* w : canvas.findChildren<QWidget*>())
        EXPECT_FALSE(w->testAttribute(Qt::WA_OpaquePaintEvent)) << w->metaObject()->className();
    const QImage shot = canvas.grab().toImage();
    int differing = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            differing += QColor(shot.pixel(20 + x, 30 + y)) == c->surface().pixel(x, y) ? 0 : 1;
    // The grip in the lower right corner is drawn over the picture.
    const int gripPixels = 4 + 8 + 12;
    EXPECT_LE(differing, gripPixels);
    EXPECT_EQ(QColor(shot.pixel(10, 10)), canvas.surface().pixel(10, 10));
}

TEST(DesignCanvas, UpdateHoldReleasesWhenItEnds)
{
    DesignCanvas canvas;
    {
        app::CanvasUpdateHold hold(&canvas);
        EXPECT_TRUE(canvas.updatesHeld());
    }
    EXPECT_FALSE(canvas.updatesHeld());
    app::CanvasUpdateHold none(nullptr);
}

// Lets pending events run at every step, as the loading window does, and
// notes how often the canvas was painted until the window closes.
class YieldingNotices : public platform::RecordingNotices
{
public:
    void loadingValue(int value) override
    {
        RecordingNotices::loadingValue(value);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (steps++ == 0 && counter)
            paintsAfterFirstStep = counter->paints;
    }
    void loadingClose() override
    {
        RecordingNotices::loadingClose();
        paintsWhileLoading = counter ? counter->paints : -1;
    }
    PaintCounter* counter = nullptr;
    int steps = 0;
    int paintsAfterFirstStep = -1;
    int paintsWhileLoading = -1;
};

// Places labels on the window's design, saves it to the path with the
// designer's own writer and empties the design again.
bool saveLabelsAndClear(app::frmMain& w, int count, const QString& path)
{
    components::ComponentList& labels = w.model().list(1);
    for (int i = 1; i <= count; ++i) {
        components::DesignComponent* c = labels.load(i);
        c->Move((i % 10) * 60, (i / 10) * 40, 50, 20);
        c->setVisible(true);
    }
    const QString text = project::GenerateKVICode(w.model());
    if (text.isEmpty())
        return false;
    platform::writeTextFile(path, text);
    w.model().newProject();
    return true;
}

using LoadingWindow = apptest::MainWindowFixtureWith<YieldingNotices>;

TEST_F(LoadingWindow, IsNotRepaintedPerLineAndShowsEverythingAfterwards)
{
    constexpr int Labels = 40;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("gross.kvi"));

    app::frmMain& w = buildAndShow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 30000));
    settle();

    // A project with many labels, written by the designer itself.
    ASSERT_TRUE(saveLabelsAndClear(w, Labels, path));
    components::ComponentList& labels = w.model().list(1);
    settle();

    PaintCounter counter(w.picContainer());
    w.picContainer()->update();
    settle();
    ASSERT_GE(counter.paints, 1) << "the canvas paints at all";
    counter.paints = 0;
    notices.counter = &counter;

    project::ReadKVIFile(w.model(), path);
    EXPECT_TRUE(notices.reports.empty());
    EXPECT_GE(notices.steps, Labels);
    // At most the repaint that emptying the design asked for before the
    // loading window opened; none per loaded line.
    EXPECT_LE(notices.paintsAfterFirstStep, 1);
    EXPECT_EQ(notices.paintsWhileLoading, notices.paintsAfterFirstStep);
    EXPECT_FALSE(w.picContainer()->updatesHeld());
    counter.painted.clear();
    settle();
    // Once the window is gone, the canvas and every loaded label that can
    // be seen are painted.
    EXPECT_EQ(labels.visibleCount(), Labels);
    EXPECT_TRUE(counter.painted.count(w.picContainer()));
    int seen = 0;
    for (components::DesignComponent* c : labels.visibleElements()) {
        if (c->visibleRegion().isEmpty())
            continue;
        ++seen;
        EXPECT_TRUE(counter.painted.count(c)) << c->ObjectName().toStdString();
    }
    EXPECT_GE(seen, Labels / 2);
}

// What the loaded components still had waiting when the load ended runs
// while the canvas holds its repaints: none of them is marked for a repaint
// of its own afterwards, which would make the first paint walk all later
// siblings of each.
TEST_F(LoadingWindow, LoadedComponentsAreNotMarkedOneByOneAfterTheLoad)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("viele.kvi"));
    app::frmMain& w = buildAndShow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 30000));
    settle();
    ASSERT_TRUE(saveLabelsAndClear(w, 20, path));
    settle();

    ASSERT_TRUE(project::ReadKVIFile(w.model(), path));
    const auto loaded = w.model().visibleComponents();
    ASSERT_EQ(loaded.size(), 20u);
    for (auto* c : loaded) {
        QCoreApplication::sendPostedEvents(c, 0);
        EXPECT_FALSE(markedForRepaint(c)) << c->objectName().toStdString();
    }
    settle();
}

// Notes, at every step of a load, which category the property grid shows first.
class GridWatchingNotices : public platform::RecordingNotices
{
public:
    void loadingValue(int value) override
    {
        RecordingNotices::loadingValue(value);
        const auto c = grid ? grid->Categories().GetCategory(1) : nullptr;
        shownWhileLoading << (c ? c->Key() : QString());
    }
    vantrel::ctlPropertyList* grid = nullptr;
    QStringList shownWhileLoading;
};

using LoadingWindowGrid = apptest::MainWindowFixtureWith<GridWatchingNotices>;

TEST_F(LoadingWindowGrid, PropertyGridIsBuiltOnceForTheLastLoadedComponent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("drei.kvi"));
    app::frmMain& w = buildAndShow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 30000));
    settle();

    ASSERT_TRUE(saveLabelsAndClear(w, 3, path));
    settle();
    const auto before = w.plProperties()->Categories().GetCategory(1);
    ASSERT_TRUE(before);
    const QString shownBefore = before->Key();

    notices.grid = w.plProperties();
    project::ReadKVIFile(w.model(), path);
    EXPECT_TRUE(notices.reports.empty());
    // Each loaded label takes the selection, but the grid is not rebuilt
    // while the load runs ...
    ASSERT_FALSE(notices.shownWhileLoading.isEmpty());
    for (const QString& shown : notices.shownWhileLoading)
        EXPECT_EQ(shown, shownBefore);
    // ... only once, afterwards, for the last label.
    ASSERT_TRUE(w.SelectedComponent);
    EXPECT_EQ(w.SelectedComponent->objectName(), QStringLiteral("dEtikett(3)"));
    const auto after = w.plProperties()->Categories().GetCategory(1);
    ASSERT_TRUE(after);
    EXPECT_NE(after->Key(), shownBefore);
}

TEST(LoadingCanvas, TheLoadingWindowHearsOfEachNewPercentageOnly)
{
    // A value per line repaints the window's bar and runs its event passes
    // once per line of the file.
    DesignCanvas canvas;
    platform::RecordingNotices recording;
    app::LoadingCanvasNotices notices(recording, canvas);
    notices.loadingShow();
    notices.loadingMaximum(1000);
    for (int v = 1; v <= 1000; ++v)
        notices.loadingValue(v);
    QStringList values;
    for (const QString& entry : recording.loadingLog)
        if (entry.startsWith(QLatin1String("value ")))
            values << entry;
    EXPECT_EQ(values.size(), 102); // 0 % to 100 %, and the last line
    EXPECT_EQ(values.value(0), QStringLiteral("value 1"));
    EXPECT_EQ(values.value(1), QStringLiteral("value 6"));   // 0.6 % shows as 1 %
    EXPECT_EQ(values.last(), QStringLiteral("value 1000"));
    // A value the window refuses still reaches it, and so does the last
    // line of a shorter file.
    EXPECT_THROW(notices.loadingValue(1001), platform::RuntimeError);
    notices.loadingMaximum(3);
    notices.loadingValue(3);
    EXPECT_EQ(recording.loadingLog.last(), QStringLiteral("value 3"));
    notices.loadingClose();
}

TEST(LoadingCanvas, ReleasedWhenTheLoadingWindowFailsToOpen)
{
    class FailingNotices : public platform::RecordingNotices
    {
    public:
        void loadingShow() override { throw platform::RuntimeError(7, QStringLiteral("Nicht genügend Speicher")); }
    } inner;
    DesignCanvas canvas;
    app::LoadingCanvasNotices notices(inner, canvas);
    EXPECT_THROW(notices.loadingShow(), platform::RuntimeError);
    EXPECT_FALSE(canvas.updatesHeld());
    // Open and close pass through, and a second close releases nothing more.
    platform::RecordingNotices recording;
    app::LoadingCanvasNotices passing(recording, canvas);
    passing.loadingShow();
    EXPECT_TRUE(canvas.updatesHeld());
    passing.loadingMaximum(8);
    passing.loadingValue(3);
    passing.loadingProcess(QStringLiteral("Lade Komponenten . . ."));
    passing.loadingClose();
    passing.loadingClose();
    EXPECT_FALSE(canvas.updatesHeld());
    EXPECT_EQ(recording.loadingLog,
              (QStringList{"show", "max 8", "value 3", "process Lade Komponenten . . .", "close", "close"}));
}

} // namespace

namespace {

using components::DesignComponent;

class CanvasWindow : public apptest::MainWindowFixture
{
protected:
    app::frmMain& open()
    {
        app::frmMain& w = buildAndShow();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, 30000));
        return w;
    }
    QWidget* canvas() const { return window->picContainer(); }
    QString panel(int n) const { return window->stbStatus()->panelText(n); }
    QString firstCategory() const
    {
        const auto c = window->plProperties()->Categories().GetCategory(1);
        return c ? c->Caption() : QString();
    }
    // A left-button drag over the canvas, in canvas pixels.
    void dragOnCanvas(QPoint from, QPoint to)
    {
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas(), to);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
    }
    // A left-button drag on a component's face from the grab point by the
    // offset; the component follows, so the release comes at the grab point
    // again. Returns the selection seen right after the press.
    DesignComponent* dragComponent(DesignComponent* c, QPoint grab, QPoint offset)
    {
        QWidget* face = c; // its mouse surface covers it
        QTest::mousePress(face, Qt::LeftButton, {}, grab);
        DesignComponent* selected = window->SelectedComponent;
        QTest::mouseMove(face, grab + offset);
        QTest::mouseRelease(face, Qt::LeftButton, {}, grab);
        return selected;
    }
    DesignComponent* element(int typeCode, int index) const { return window->model().list(typeCode).at(index); }
    void waitForFocus(QWidget* w) { ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }, 30000)); }
};

TEST_F(CanvasWindow, DragOnTheCanvasPlacesALabelAndSelectsIt)
{
    app::frmMain& w = open();
    QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(canvas(), QPoint(120, 100));
    EXPECT_TRUE(w.shpBorder()->isVisible());
    EXPECT_EQ(w.shpBorder()->geometry(), QRect(120, 100, 80, 50));
    EXPECT_EQ(panel(2), QStringLiteral("120 / 100"));
    EXPECT_EQ(panel(3), QStringLiteral("B = 80 / H = 50"));
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(120, 100));

    EXPECT_FALSE(w.shpBorder()->isVisible());
    EXPECT_TRUE(panel(3).isEmpty());
    ASSERT_EQ(w.model().list(1).count(), 2);
    DesignComponent* label = element(1, 1);
    EXPECT_EQ(QRectF(label->Left(), label->Top(), label->CanvasWidth(), label->CanvasHeight()),
              QRectF(120, 100, 80, 50));
    EXPECT_EQ(label->ObjectName(), QStringLiteral("hatEtikett1"));
    EXPECT_EQ(label->getProperty(QStringLiteral("Caption")), QVariant(QStringLiteral("Etikett 1")));
    waitForFocus(label);
    EXPECT_EQ(w.SelectedComponent, label);
    EXPECT_EQ(firstCategory(), QStringLiteral("Allgemein"));
}

TEST_F(CanvasWindow, PanelTwoFollowsThePointerWithoutAButton)
{
    open();
    QTest::mouseMove(canvas(), QPoint(37, 81));
    EXPECT_EQ(panel(2), QStringLiteral("37 / 81"));
    EXPECT_TRUE(panel(3).isEmpty());
}

TEST_F(CanvasWindow, BandIsDrawnAbovePlacedComponents)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {200, 100});
    QTest::mousePress(canvas(), Qt::LeftButton, {}, QPoint(300, 150));
    QTest::mouseMove(canvas(), QPoint(10, 10));
    // The band is the topmost child of the canvas.
    EXPECT_EQ(canvas()->children().last(), w.shpBorder());
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, QPoint(10, 10));
}

TEST_F(CanvasWindow, RightButtonDrawsNoBand)
{
    app::frmMain& w = open();
    QTest::mousePress(canvas(), Qt::RightButton, {}, QPoint(20, 20));
    QTest::mouseMove(canvas(), QPoint(200, 200));
    EXPECT_FALSE(w.shpBorder()->isVisible());
    QTest::mouseRelease(canvas(), Qt::RightButton, {}, QPoint(200, 200));
    EXPECT_TRUE(panel(3).isEmpty());
    EXPECT_EQ(w.model().list(1).count(), 1);
}

TEST_F(CanvasWindow, SnappingFollowsItsMenuItem)
{
    app::frmMain& w = open();
    w.mnuObjectsGrid->trigger(); // off
    ASSERT_FALSE(w.mnuObjectsGrid->isChecked());
    dragOnCanvas({13, 27}, {13 + 44, 27 + 66});
    DesignComponent* label = element(1, 1);
    EXPECT_EQ(QRectF(label->Left(), label->Top(), label->CanvasWidth(), label->CanvasHeight()),
              QRectF(13, 27, 44, 66));
    w.mnuObjectsGrid->trigger(); // on
    dragOnCanvas({13, 127}, {13 + 44, 127 + 66});
    label = element(1, 2);
    EXPECT_EQ(QRectF(label->Left(), label->Top(), label->CanvasWidth(), label->CanvasHeight()),
              QRectF(10, 130, 40, 70));
}

TEST_F(CanvasWindow, ClickOnTheCanvasSelectsNothing)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {200, 100});
    waitForFocus(element(1, 1));
    ASSERT_TRUE(w.SelectedComponent);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(400, 300));
    waitForFocus(canvas());
    EXPECT_FALSE(w.SelectedComponent);
    EXPECT_EQ(firstCategory(), QStringLiteral("Kein Objekt gew\u00e4hlt"));
}

TEST_F(CanvasWindow, DraggingAComponentMovesItWithThePointer)
{
    app::frmMain& w = open();
    dragOnCanvas({100, 100}, {180, 130});
    DesignComponent* label = element(1, 1);
    QWidget* face = label; // its mouse surface covers it
    QTest::mousePress(face, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(face, QPoint(40, 5));
    EXPECT_EQ(label->Left(), 130);
    QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(QPointF(label->Left(), label->Top()), QPointF(130, 100));
    EXPECT_EQ(w.SelectedComponent, label);
    EXPECT_FALSE(w.canvasState.IsMoving);
}

TEST_F(CanvasWindow, DeleteKeyDeletesTheSelectionAndFocusesTheCanvas)
{
    app::frmMain& w = open();
    state.SelectedTool = 2;
    dragOnCanvas({20, 20}, {120, 60});
    dragOnCanvas({20, 100}, {120, 140});
    DesignComponent* second = element(2, 2);
    waitForFocus(second);
    QTest::keyClick(second, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_FALSE(second->Visible());
    EXPECT_TRUE(element(2, 1)->Visible());
    EXPECT_TRUE(canvas()->hasFocus());
    EXPECT_FALSE(w.SelectedComponent);
    EXPECT_EQ(firstCategory(), QStringLiteral("Kein Objekt gew\u00e4hlt"));
    dragOnCanvas({20, 200}, {120, 240});
    EXPECT_EQ(element(2, 3)->ObjectName(), QStringLiteral("hatKnopf3"));
}

// Run this under AddressSanitizer as well: the list frees the component
// the key is being delivered to.
TEST_F(CanvasWindow, DeletingTheLastComponentOfAListSurvivesTheKey)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {120, 60});
    QPointer<DesignComponent> label = element(1, 1);
    waitForFocus(label);
    QTest::keyClick(label, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(w.model().list(1).count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(label.isNull());
    EXPECT_TRUE(canvas()->hasFocus());
    QTest::keyClick(canvas(), Qt::Key_Delete);
    EXPECT_TRUE(notices.reports.empty());
    dragOnCanvas({20, 20}, {120, 60});
    EXPECT_EQ(element(1, 1)->ObjectName(), QStringLiteral("hatEtikett1"));
}

TEST_F(CanvasWindow, DeleteInTheGridEditorEditsTheText)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {120, 60});
    DesignComponent* label = element(1, 1);
    waitForFocus(label);
    vantrel::ctlPropertyList* grid = w.plProperties();
    // Row 2 is the name.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(150, 19 + 9));
    ASSERT_TRUE(grid->txtText()->isVisible());
    grid->txtText()->SetFocus();
    QLineEdit* editor = grid->txtText()->txtText();
    waitForFocus(editor);
    editor->setCursorPosition(0);
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_TRUE(label->Visible());
    EXPECT_EQ(editor->text(), QStringLiteral("atEtikett1"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(label->ObjectName(), QStringLiteral("atEtikett1"));
}

TEST_F(CanvasWindow, NewAfterSelectingOneOfTwoLeavesNothingSelected)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {120, 60});
    state.SelectedTool = 2;
    dragOnCanvas({20, 100}, {120, 140});
    DesignComponent* label = element(1, 1);
    label->SetFocus();
    waitForFocus(label);
    w.model().newProject();
    EXPECT_FALSE(w.SelectedComponent);
    EXPECT_EQ(firstCategory(), QStringLiteral("Kein Objekt gew\u00e4hlt"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(&w, Qt::Key_Delete);
    EXPECT_TRUE(notices.reports.empty());
}

// The design's components are deleted at once, not hidden first: the screen
// must still lose them, showing the canvas's own picture where they stood.
TEST_F(CanvasWindow, NewTakesTheComponentsOffTheScreen)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {120, 60});
    QCoreApplication::processEvents();
    const QRect place(element(1, 1)->mapTo(&w, QPoint(0, 0)), element(1, 1)->size());
    const QPoint canvasCorner = canvas()->mapTo(&w, QPoint(0, 0));
    const auto screen = [&] { return w.screen()->grabWindow(w.winId()).toImage().copy(place); };
    const auto canvasPicture = [&] {
        return window->picContainer()->surface().image().copy(place.translated(-canvasCorner));
    };
    ASSERT_NE(screen(), canvasPicture().convertToFormat(screen().format())) << "the label is not on the screen";

    w.model().newProject();
    QCoreApplication::processEvents();
    EXPECT_EQ(screen(), canvasPicture().convertToFormat(screen().format()));
}

TEST_F(CanvasWindow, ComponentsOfAnOpenedFileAreWiredAndTheLastIsSelected)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {120, 60});
    state.SelectedTool = 12;
    dragOnCanvas({20, 100}, {220, 200});
    state.SelectedTool = 2;
    dragOnCanvas({300, 20}, {380, 60});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("projekt.kvi"));
    platform::writeFileBytes(path, platform::encodeCp1252(project::GenerateKVICode(w.model())));

    project::ReadKVIFile(w.model(), path);
    ASSERT_TRUE(notices.reports.empty());
    // The reader loads in the fixed type order and focuses every component
    // it loads; the last, the table, is the selection.
    EXPECT_EQ(w.SelectedComponent, element(12, 1));
    EXPECT_EQ(firstCategory(), QStringLiteral("Allgemein"));

    DesignComponent* button = element(2, 1);
    EXPECT_EQ(dragComponent(button, {10, 10}, {20, 20}), button);
    EXPECT_EQ(QPointF(button->Left(), button->Top()), QPointF(320, 40));
}

TEST_F(CanvasWindow, ImportedComponentsCanBeSelectedAndMoved)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {120, 60});
    const QString java = project::GenerateCode(w.model(), false, false);
    project::AnalyseCode(w.model(), java);
    ASSERT_TRUE(notices.reports.empty());
    DesignComponent* label = element(1, 1);
    EXPECT_EQ(dragComponent(label, {5, 5}, {20, 0}), label);
    EXPECT_EQ(QPointF(label->Left(), label->Top()), QPointF(40, 20));
}

TEST_F(CanvasWindow, GripReleaseSnapsAndPanelThreeShowsTheSize)
{
    app::frmMain& w = open();
    dragOnCanvas({20, 20}, {120, 60});
    DesignComponent* label = element(1, 1);
    waitForFocus(label);
    QWidget* grip = label->lResizer();
    ASSERT_TRUE(grip && grip->isVisible());
    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseMove(grip, QPoint(25, 9));
    EXPECT_EQ(panel(3), QStringLiteral("B = 123 / H = 47"));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(25, 9));
    EXPECT_TRUE(panel(3).isEmpty());
    EXPECT_EQ(QSizeF(label->CanvasWidth(), label->CanvasHeight()), QSizeF(120, 50));
    EXPECT_EQ(w.SelectedComponent, label);
}

} // namespace

namespace {

// A design far larger than the viewport.
class CanvasPicture : public apptest::MainWindowFixture
{
protected:
    app::frmMain& openLarge(int16_t style)
    {
        state.GridStyle = style;
        state.GridColor = platform::RGB(0, 0, 255);
        app::frmMain& w = buildAndShow();
        w.model().WindowWidth = 3000;
        w.model().WindowHeight = 2500;
        w.model().formResize();
        settle();
        return w;
    }
};

TEST_F(CanvasPicture, NoPictureOfTheWholeCanvasIsKeptForTheScreen)
{
    // A picture of 3000 x 2500 pixels would be allocated and filled at
    // every size change, while the viewport shows a few hundred a side.
    app::frmMain& w = openLarge(0);
    const platform::SurfaceWidget& canvas = *w.picContainer();
    EXPECT_LE(qint64(canvas.surface().width()) * canvas.surface().height(),
              qint64(w.picBox()->width()) * w.picBox()->height());
}

TEST_F(CanvasPicture, ScreenShowsThePixelsOfTheWholePictureAlsoScrolled)
{
    for (int16_t style : {0, 1, 2}) {
        app::frmMain& w = openLarge(style);
        qint16 step = 7;
        emit w.vScroll()->Scroll(step);
        emit w.hScroll()->Scroll(step);
        settle();
        DesignCanvas* canvas = w.picContainer();
        const QRect seen = QRect(-canvas->pos(), w.picBox()->size() - QSize(20, 20)) & canvas->rect();
        ASSERT_FALSE(seen.isEmpty());
        const QImage shot = canvas->grab(seen).toImage();
        const QImage whole = canvas->surface().image().copy(seen).convertToFormat(shot.format());
        EXPECT_EQ(shot, whole) << "style " << style;
        window.reset();
    }
}

} // namespace
