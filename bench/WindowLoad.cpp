/*
 * Drives the real main window through the benchmark's interactive measurements when built with
 * KORVI_BENCH_WINDOW; otherwise stubs report it unavailable and return zeros. WindowLoad owns a
 * Parts bundle of settings, state, modal runner, notices and main window, with the notices and
 * window taking earlier members as constructor arguments. Most measurements send synthetic mouse,
 * key or signal input, time it together with one letEventsRun pass, and then check the visible
 * result, ending the process through fail on any mismatch. The modal hook normally marks any
 * dialog as a failure; methods that expect a dialog install their own hook and restore the failing
 * one afterwards.
 */
#include "WindowLoad.h"

#include "Measure.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#ifdef KORVI_BENCH_WINDOW
#include "app/canvas/DesignCanvas.h"
#include "app/dialogs/frmCode.h"
#include "app/state/AppState.h"
#include "app/state/ModalRunner.h"
#include "app/state/SettingsStore.h"
#include "app/window/DialogNotices.h"
#include "app/window/frmMain.h"
#include "components/DesignComponent.h"
#include "controls/ctlPropertyList.h"
#include "controls/ctlScrollV.h"
#include "project/DesignModel.h"
#include "project/frmMenuGenerator.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#endif

namespace bench {

namespace {
// Exits with status 1, so a failed check never returns to its caller and no later figure is
// printed.
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "korvi_bench: %s\n", what);
    std::exit(1);
}

void letEventsRun()
{
    // Deferred deletions are sent first, so objects scheduled with deleteLater are gone before the
    // remaining events are processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
} // namespace

#ifdef KORVI_BENCH_WINDOW

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    // Returning false lets every event, paints included, still reach the widget; the filter only
    // counts.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Mouse events as the window system gives them (a press also moves the
// focus, as a user's click does).
void click(QWidget* target, QPoint at) { QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at); }

} // namespace

// Lets events run until the widget has painted; fails the run when it has
// not painted within a minute.
void waitForPaint(const PaintCounter& counter, const char* what)
{
    // The time is checked only between event passes, so a slow pass can overrun the minute before
    // the run fails.
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == 0) {
        if (waited.elapsed() > 60000)
            fail(what);
        letEventsRun();
    }
}

// A notice box or error dialog would mean the load failed.
struct WindowLoad::Parts
{
    // The hook is set before the window is shown, so any dialog during start-up is caught. The
    // paint counter is installed only after the first show and activation, so those paints are not
    // counted.
    Parts() : notices(modal, settings), window(state, settings, notices, modal)
    {
        failOnDialog();
        notices.setMainWindow(&window);
        window.show();
        letEventsRun();
        activate();
        window.picContainer()->installEventFilter(&canvasPaints);
    }
    // Members are built top to bottom, so settings, state and modal exist before notices and
    // window receive them, and the window is destroyed before them.
    app::MemorySettingsStore settings;
    app::AppState state;
    app::ModalRunner modal;
    app::DialogNotices notices;
    app::frmMain window;
    PaintCounter canvasPaints;
    bool failed = false;

    void failOnDialog()
    {
        modal.setHook([this](QDialog&) {
            failed = true;
            return 0;
        });
    }

    // A click gives the focus only inside the active window.
    void activate()
    {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        letEventsRun();
    }
    // Emits the property grid's PropertyChanged with local copies of the key and value, so the
    // window reacts as it would to an edit in the grid.
    void changeInGrid(const QString& key, const QVariant& value)
    {
        QString k = key;
        QVariant v = value;
        emit window.plProperties()->PropertyChanged(k, v);
    }
    // The checks elsewhere expect a value of 1 to put the canvas container at y -8.
    void scrollTo(qint16 value)
    {
        qint16 v = value;
        emit window.vScroll()->Scroll(v);
    }
};

WindowLoad::WindowLoad() : m_parts(std::make_unique<Parts>()) {}
WindowLoad::~WindowLoad() = default;
bool WindowLoad::available() { return true; }

// Only the event pass after openProject is timed, not the open call itself. That pass must then
// show no dialog, exactly the expected number of visible components, and at least one new canvas
// paint.
double WindowLoad::load(const QString& path, int expected)
{
    // The open command's load, as a file given at start-up takes it.
    m_parts->window.openProject(path);
    const int before = m_parts->canvasPaints.paints;
    const double paint = secondsOf(letEventsRun);
    if (m_parts->failed)
        fail("loading through the main window reported a failure");
    if (static_cast<int>(m_parts->window.model().visibleComponents().size()) != expected)
        fail("loading through the main window gave another number of components");
    if (m_parts->canvasPaints.paints == before)
        fail("the canvas did not paint after the load");
    return paint;
}

void WindowLoad::clear()
{
    m_parts->window.model().newProject();
    letEventsRun();
}

components::DesignComponent* WindowLoad::captioned() const
{
    // From the one after the middle round to the middle itself, so that a
    // design of one component is searched too.
    const auto all = m_parts->window.model().visibleComponents();
    // With 5 components the search order is indices 3, 4, 0, 1, 2. An empty design skips the loop
    // and gives nullptr.
    for (size_t k = 1; k <= all.size(); ++k) {
        components::DesignComponent* c = all[(all.size() / 2 + k) % all.size()];
        if (c->hasProperty(QStringLiteral("Caption")) && c->hasGrip())
            return c;
    }
    return nullptr;
}

std::vector<double> WindowLoad::dragMoves(components::DesignComponent* target, int count)
{
    // Each move shifts the component by 3 pixels, right and back.
    std::vector<double> times;
    const QPoint inside(5, 5);
    // The button stays down across all moves. Each timed move must change Left or the run fails,
    // and the release goes back at the starting point.
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, inside);
    for (int i = 0; i < count; ++i) {
        const float left = target->Left();
        const QPoint to = inside + QPoint(i % 2 ? -3 : 3, 0);
        times.push_back(secondsOf([&] {
            QTest::mouseMove(target, to);
            letEventsRun();
        }));
        if (target->Left() == left)
            fail("a drag move did not move the component");
    }
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, inside);
    letEventsRun();
    return times;
}

std::vector<double> WindowLoad::drag(int count)
{
    components::DesignComponent* target = captioned();
    if (!target)
        fail("no component with a caption and a grip to drag");
    m_parts->activate();
    // The click selects the target and gives it focus before the drag starts.
    click(target, QPoint(5, 5));
    letEventsRun();
    return dragMoves(target, count);
}

Gestures WindowLoad::gestures(int count)
{
    // The order is: selection clicks, drag, width and caption edits, scrolls, renames, menu editor
    // keys, and last the deletions, which hide components used by the earlier steps.
    Gestures g;
    app::frmMain& w = m_parts->window;
    const auto all = w.model().visibleComponents();
    if (all.empty())
        fail("the gestures need a component");
    // Two components in the middle of the design; the second has a caption
    // and a grip. A small design may have only one component, or none with
    // a caption: the clicks then go to the one, and the gestures on the
    // captioned component are left out.
    components::DesignComponent* first = all[all.size() / 2];
    components::DesignComponent* second = captioned();
    // Without a captioned component, other is the component after the middle. With a single
    // component that is first itself, so every selection click hits it.
    components::DesignComponent* other = second ? second : all[(all.size() / 2 + 1) % all.size()];
    const QPoint inside(5, 5);
    m_parts->activate();

    // Because first is already selected, the loop's first click, at i = 0 on other, changes the
    // selection.
    click(first, inside);
    letEventsRun();
    for (int i = 0; i < count; ++i) {
        components::DesignComponent* target = i % 2 ? first : other;
        g.select.push_back(secondsOf([&] {
            click(target, inside);
            letEventsRun();
        }));
        if (w.SelectedComponent.data() != target)
            fail("a click did not select the component");
    }
    if (second) {
        click(second, inside);
        letEventsRun();
        g.drag = dragMoves(second, count);
    }
    const float width = second ? second->CanvasWidth() : 0;
    for (int i = 0; second && i < count; ++i) {
        // The value alternates between width + 10 and width, so each edit changes something: with
        // width 150 the wanted values are 160, 150, 160 and so on.
        const int wanted = int(width) + (i % 2 ? 0 : 10);
        g.width.push_back(secondsOf([&] {
            m_parts->changeInGrid(QStringLiteral("width"), wanted);
            letEventsRun();
        }));
        if (int(second->CanvasWidth()) != wanted)
            fail("changing the width in the grid had no effect");
    }
    for (int i = 0; second && i < count; ++i) {
        const QString text = QStringLiteral("Text %1").arg(i);
        g.caption.push_back(secondsOf([&] {
            // The key "value" is sent here to set the caption, which is why the check reads
            // Caption back.
            m_parts->changeInGrid(QStringLiteral("value"), text);
            letEventsRun();
        }));
        if (second->getProperty(QStringLiteral("Caption")).toString() != text)
            fail("changing the caption in the grid had no effect");
    }
    for (int i = 0; i < count; ++i) {
        // Alternating 1 and 0 makes every step move the canvas. The scrollTo(0) after the loop
        // returns to the top.
        const qint16 value = qint16(i % 2 ? 0 : 1);
        g.scroll.push_back(secondsOf([&] {
            m_parts->scrollTo(value);
            letEventsRun();
        }));
        if (w.picContainer()->y() != -8 * value)
            fail("a scroll step did not move the canvas");
    }
    m_parts->scrollTo(0);
    letEventsRun();

    // renames requires first to be selected, so it is clicked again after the scrolls.
    click(first, inside);
    letEventsRun();
    g.rename = renames(first, count);
    g.menuName = menuNameKeys(count);

    // As the user deletes: a click selects, the Delete key deletes. The
    // components are taken from the middle of the design on, round to its
    // start, each one hidden afterwards; a design of fewer components than
    // events deletes them all.
    const size_t deletions = std::min(all.size(), static_cast<size_t>(count));
    // With 4 components and count 10, only 4 deletions run, at indices 3, 0, 1, 2. The QPointer
    // turns null if the component is destroyed, so both destruction and hiding pass the check.
    for (size_t i = 0; i < deletions; ++i) {
        components::DesignComponent* target = all[(all.size() / 2 + 1 + i) % all.size()];
        click(target, inside);
        letEventsRun();
        if (w.SelectedComponent.data() != target)
            fail("a click did not select the component to delete");
        const QPointer<components::DesignComponent> gone(target);
        g.remove.push_back(secondsOf([&] {
            // The key goes to the focused widget, which the preceding click set.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
            letEventsRun();
        }));
        if (gone && gone->Visible())
            fail("the Delete key did not delete the component");
        if (w.SelectedComponent.data() == target)
            fail("the deleted component is still selected");
    }
    return g;
}

std::vector<double> WindowLoad::renames(components::DesignComponent* target, int count)
{
    if (m_parts->window.SelectedComponent.data() != target)
        fail("the component to rename is not selected");
    std::vector<double> times;
    const QString name = target->ObjectName();
    for (int i = 0; i < count; ++i) {
        // The name alternates between name + "Neu" and the original, so with an even count the
        // component ends with its old name. Any dialog during a rename sets failed and ends the
        // run.
        const QString wanted = i % 2 ? name : name + QStringLiteral("Neu");
        times.push_back(secondsOf([&] {
            m_parts->changeInGrid(QStringLiteral("name"), wanted);
            letEventsRun();
        }));
        if (m_parts->failed || target->ObjectName() != wanted)
            fail("renaming in the grid had no effect");
    }
    return times;
}

std::vector<double> WindowLoad::menuNameKeys(int count)
{
    // On an opened editor "Menü" is chosen: each key gives a proposal, the
    // caption's name when it is free.
    std::vector<double> times;
    bool shown = false;
    // The hook captures count, times and shown by reference and runs during
    // mnuFunctionsMenuGenerator_Click. That is why failOnDialog replaces it before this function
    // returns.
    m_parts->modal.setHook([&](QDialog& dialog) {
        auto* editor = dynamic_cast<project::frmMenuGenerator*>(&dialog);
        if (!editor)
            fail("the menu editor's command showed another window");
        dialog.show();
        letEventsRun();
        for (int i = 0; i < count; ++i) {
            const bool erase = i % 2;
            // Even steps type X and expect hatMenueX; odd steps erase it and expect hatMenue
            // again, so every key changes the proposal.
            const QString wanted = erase ? QStringLiteral("hatMenue") : QStringLiteral("hatMenueX");
            times.push_back(secondsOf([&] {
                if (erase)
                    QTest::keyClick(editor->txtCaption, Qt::Key_Backspace);
                else
                    QTest::keyClick(editor->txtCaption, 'X');
                letEventsRun();
            }));
            if (editor->txtName->text() != wanted)
                fail("a key in the menu editor's caption box gave no proposal");
        }
        editor->txtCaption->clear();
        dialog.hide();
        shown = true;
        return 0;
    });
    m_parts->window.mnuFunctionsMenuGenerator_Click();
    m_parts->failOnDialog();
    letEventsRun();
    if (!shown)
        fail("the menu editor did not open");
    // The main window is the active one again, as after closing the editor.
    m_parts->activate();
    return times;
}

// The timer starts just before the menu command, and the hook reads it once the code window's
// viewport has painted, so seconds covers generation plus the first paint. peakKiB is the growth
// from the reset baseline, or 0 when either reading is unknown or shows no growth.
CodeWindowRun WindowLoad::codeWindow()
{
    CodeWindowRun run;
    QElapsedTimer timer;
    bool shown = false;
    m_parts->modal.setHook([&](QDialog& dialog) {
        auto* code = dynamic_cast<app::frmCode*>(&dialog);
        if (!code)
            fail("Code generieren showed another window than the code window");
        // The counter exists only inside the hook, so it is removed from the viewport before the
        // hook returns.
        PaintCounter paints;
        code->rtfCode->viewport()->installEventFilter(&paints);
        dialog.show();
        waitForPaint(paints, "the code window did not paint");
        run.seconds = timer.nsecsElapsed() / 1e9;
        run.characters = code->code().size();
        code->rtfCode->viewport()->removeEventFilter(&paints);
        shown = true;
        return 0;
    });
    const long before = resetPeakMemory();
    timer.start();
    m_parts->window.mnuCodeGenerate_Click();
    const long peak = peakMemoryKiB();
    m_parts->failOnDialog();
    letEventsRun();
    if (!shown || run.characters == 0)
        fail("Code generieren showed no code");
    run.peakKiB = before > 0 && peak > before ? peak - before : 0;
    return run;
}

// side must fit int16_t. Scroll steps alternate between 1 and 0 on the empty side-by-side canvas.
// Afterwards the window size and an empty 640 by 480 project are restored.
void WindowLoad::hugeDesign(int side, int count, std::vector<double>& scroll, std::vector<double>& resize)
{
    app::frmMain& w = m_parts->window;
    w.model().newProject();
    w.model().WindowWidth = static_cast<int16_t>(side);
    w.model().WindowHeight = static_cast<int16_t>(side);
    emit w.model().layoutRequested();
    letEventsRun();
    for (int i = 0; i < count; ++i) {
        const qint16 value = qint16(i % 2 ? 0 : 1);
        scroll.push_back(secondsOf([&] {
            m_parts->scrollTo(value);
            letEventsRun();
        }));
        if (w.picContainer()->y() != -8 * value)
            fail("a scroll step did not move the canvas");
    }
    const QSize start = w.size();
    for (int i = 0; i < count; ++i) {
        // Even steps widen the window by 16 pixels and odd steps return to the starting width, so
        // every resize changes the size.
        const QSize to = start + QSize(i % 2 ? 0 : 16, 0);
        resize.push_back(secondsOf([&] {
            w.resize(to);
            letEventsRun();
        }));
        if (w.size() != to)
            fail("the window did not take its new size");
    }
    w.resize(start);
    w.model().newProject();
    w.model().WindowWidth = 640;
    w.model().WindowHeight = 480;
    emit w.model().layoutRequested();
    letEventsRun();
}

#else

// These stubs let callers check available and skip the window figures when it returns false.
struct WindowLoad::Parts
{
};
WindowLoad::WindowLoad() = default;
WindowLoad::~WindowLoad() = default;
bool WindowLoad::available() { return false; }
double WindowLoad::load(const QString&, int) { return 0; }
void WindowLoad::clear() {}
Gestures WindowLoad::gestures(int) { return {}; }
std::vector<double> WindowLoad::drag(int) { return {}; }
CodeWindowRun WindowLoad::codeWindow() { return {}; }
void WindowLoad::hugeDesign(int, int, std::vector<double>&, std::vector<double>&) {}

#endif

} // namespace bench
