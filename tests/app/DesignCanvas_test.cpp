/*
 * Tests DesignCanvas's counted update hold, the CanvasUpdateHold guard, and LoadingCanvasNotices,
 * which holds the canvas while a loading window is open. PaintCounter counts paint events of one
 * widget and its descendants, and settle runs pending events so queued repaints happen before a
 * count is read. The loading test writes a 40-label project with the designer's own writer,
 * empties the model and reads the file back. YieldingNotices runs events at each loading step to
 * show that no repaint happens per line and that everything is painted after the window closes.
 */
#include "app/DesignCanvas.h"

#include "app/AppState.h"
#include "app/LoadingCanvasNotices.h"
#include "app/ModalRunner.h"
#include "app/SettingsStore.h"
#include "app/frmMain.h"
#include "components/DesignComponent.h"
#include "platform/Cp1252.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"
#include "project/KVIReader.h"
#include "project/KVIWriter.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using app::DesignCanvas;

// Counts the paint events of one widget and everything on it.
class PaintCounter : public QObject
{
public:
    // The filter sits on the application, so it sees paints of every child widget too; the
    // destructor removes it before the counter on the stack goes away.
    explicit PaintCounter(QWidget* w) : m_widget(w) { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() &&
            (o == m_widget || m_widget->isAncestorOf(static_cast<QWidget*>(o))))
            ++paints;
        // Returning false lets every event through; the filter only counts.
        return false;
    }

private:
    QWidget* m_widget;
};

void settle()
{
    // Several passes also run events posted during a pass, such as deferred repaints.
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
    // The counter starts after the first exposure has settled, so those paints are not counted.
    PaintCounter counter(&canvas);

    // Two holds need two releases: after the first release the canvas is still held, and an update
    // still paints nothing.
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
    // The last release repaints what was asked for while the canvas was held.
    EXPECT_GE(counter.paints, 1);
    // A release too many changes nothing.
    canvas.releaseUpdates();
    EXPECT_FALSE(canvas.updatesHeld());
    EXPECT_TRUE(canvas.updatesEnabled());
}

TEST(DesignCanvas, UpdateHoldReleasesWhenItEnds)
{
    DesignCanvas canvas;
    {
        app::CanvasUpdateHold hold(&canvas);
        EXPECT_TRUE(canvas.updatesHeld());
    }
    EXPECT_FALSE(canvas.updatesHeld());
    // A guard on nullptr must be built and destroyed without touching any canvas.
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
        // If the canvas were not held, queued repaints would run here, at each loading step.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // steps++ == 0 is true only for the first step, so the count is taken once.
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

TEST(LoadingCanvas, IsNotRepaintedPerLineAndShowsEverythingAfterwards)
{
    constexpr int Labels = 40;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("gross.kvi"));

    app::MemorySettingsStore settings;
    app::AppState state;
    YieldingNotices notices;
    app::ModalRunner modal;
    // The hook answers 0 for every modal dialog, so none blocks the test.
    modal.setHook([](QDialog&) { return 0; });
    app::frmMain w(state, settings, notices, modal);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 30000));
    settle();

    // A project with many labels, written by the designer itself.
    components::ComponentList& labels = w.model().list(1);
    for (int i = 1; i <= Labels; ++i) {
        components::DesignComponent* c = labels.load(i);
        // i % 10 picks a column 60 pixels apart and i / 10 a row 40 apart; for example, i = 23 is
        // placed at (180, 80), 50×20.
        c->Move((i % 10) * 60, (i / 10) * 40, 50, 20);
        c->setVisible(true);
    }
    const QString text = project::GenerateKVICode(w.model());
    ASSERT_FALSE(text.isEmpty());
    platform::writeTextFile(path, text);
    w.model().newProject();
    settle();

    PaintCounter counter(w.picContainer());
    w.picContainer()->update();
    settle();
    ASSERT_GE(counter.paints, 1) << "the canvas paints at all";
    // The count is reset only after the canvas is known to paint, so later counts come from
    // loading alone.
    counter.paints = 0;
    notices.counter = &counter;

    project::ReadKVIFile(w.model(), path);
    EXPECT_TRUE(notices.reports.empty());
    // There must be at least one loading step per label.
    EXPECT_GE(notices.steps, Labels);
    // At most the repaint that emptying the design asked for before the
    // loading window opened; none per loaded line.
    EXPECT_LE(notices.paintsAfterFirstStep, 1);
    // Equal counts mean nothing was painted between the first step and the window closing.
    EXPECT_EQ(notices.paintsWhileLoading, notices.paintsAfterFirstStep);
    EXPECT_FALSE(w.picContainer()->updatesHeld());
    settle();
    // Once the window is gone, the canvas and every loaded label are painted.
    EXPECT_GE(counter.paints - notices.paintsWhileLoading, 1 + Labels);
    // All 40 labels are visible again after the read.
    EXPECT_EQ(labels.visibleCount(), Labels);
}

TEST(LoadingCanvas, ReleasedWhenTheLoadingWindowFailsToOpen)
{
    class FailingNotices : public platform::RecordingNotices
    {
    public:
        // Opening the loading window throws, and the wrapper must not leave the canvas held.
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
    // The second close is passed on to the inner notices but releases nothing more.
    passing.loadingClose();
    EXPECT_FALSE(canvas.updatesHeld());
    // The log shows that each call reached the inner notices in order, with its argument.
    EXPECT_EQ(recording.loadingLog,
              (QStringList{"show", "max 8", "value 3", "process Lade Komponenten . . .", "close", "close"}));
}

} // namespace
