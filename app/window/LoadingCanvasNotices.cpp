/*
 * Wraps another Notices object. Message boxes and error reports go straight through, while
 * loadingShow and loadingClose also hold and release the canvas's updates. Loading values are
 * first fed to a local LoadingProgress, which decides whether the inner window needs them.
 */
#include "app/window/LoadingCanvasNotices.h"

#include "app/canvas/DesignCanvas.h"
#include "platform/RuntimeError.h"

namespace app {

LoadingCanvasNotices::LoadingCanvasNotices(platform::Notices& inner, DesignCanvas& canvas)
    : m_inner(inner), m_canvas(canvas)
{
}

LoadingCanvasNotices::~LoadingCanvasNotices() = default;

platform::Notices::Answer LoadingCanvasNotices::messageBox(const QString& text, Icon icon, const QString& title,
                                                           Buttons buttons)
{
    return m_inner.messageBox(text, icon, title, buttons);
}

void LoadingCanvasNotices::errorReport(const platform::RuntimeError& error, const QString& errorFunction,
                                       QWidget* owner)
{
    m_inner.errorReport(error, errorFunction, owner);
}

void LoadingCanvasNotices::loadingShow()
{
    // A freshly opened window shows nothing yet, so the first value after it always passes.
    m_shownPercent = -1;
    if (!m_holding) {
        m_canvas.holdUpdates();
        m_holding = true;
    }
    // If the inner window fails to open, the hold is dropped before the error goes on, so the
    // canvas does not stay frozen.
    try {
        m_inner.loadingShow();
    } catch (...) {
        release();
        throw;
    }
}

void LoadingCanvasNotices::loadingMaximum(int maximum)
{
    m_shownPercent = -1;
    platform::ignoreFailure([&] { m_progress.setMaximum(maximum); });
    m_inner.loadingMaximum(maximum);
}

void LoadingCanvasNotices::loadingValue(int value)
{
    bool valid = true;
    try {
        m_progress.setValue(value);
    } catch (const platform::RuntimeError&) {
        valid = false;
    }
    // Drops a value showing the same percentage as the last one passed, unless it equals the
    // maximum; a value the progress refused still passes and resets m_shownPercent, so the next
    // one passes too.
    if (valid && m_progress.percent() == m_shownPercent && value != m_progress.maximum())
        return;
    m_shownPercent = valid ? m_progress.percent() : -1;
    m_inner.loadingValue(value);
}
void LoadingCanvasNotices::loadingProcess(const QString& text) { m_inner.loadingProcess(text); }

void LoadingCanvasNotices::loadingClose()
{
    try {
        m_inner.loadingClose();
    } catch (...) {
        release();
        throw;
    }
    release();
}

void LoadingCanvasNotices::release()
{
    // m_holding keeps holdUpdates and releaseUpdates paired: a second show does not hold again and
    // a second release does nothing.
    if (m_holding) {
        m_holding = false;
        m_canvas.releaseUpdates();
    }
}

} // namespace app
