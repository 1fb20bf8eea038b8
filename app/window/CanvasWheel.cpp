/*
 * Filters a canvas viewport's events. A resize sets both scroll bars' page size from the visible
 * area. A wheel turn goes to the horizontal bar when it is sideways or Shift is held, otherwise to
 * the vertical bar, and is consumed. The filter is parented to the viewport, so it lives as long
 * as the viewport.
 */
#include "app/window/CanvasWheel.h"

#include "app/window/LayoutCalculation.h"
#include "controls/ScrollBar.h"
#include "platform/RuntimeError.h"

#include <QWheelEvent>
#include <QWidget>

namespace app {

CanvasWheel::CanvasWheel(QWidget* viewport, vantrel::ScrollBar* vertical, vantrel::ScrollBar* horizontal)
    : QObject(viewport), m_viewport(viewport), m_vertical(vertical), m_horizontal(horizontal)
{
    viewport->installEventFilter(this);
    updatePages();
}

void CanvasWheel::updatePages()
{
    // The visible part is the viewport less the bars' thickness.
    const int step = LayoutCalculation::ScrollStep;
    const int visibleHeight = m_viewport->height() - vantrel::ScrollBar::Thickness;
    const int visibleWidth = m_viewport->width() - vantrel::ScrollBar::Thickness;
    // The page size is counted in scroll steps and clamped to 1..32767 to fit qint16. For example,
    // were ScrollStep 20 and the visible height 400, the page would be 20.
    m_vertical->setLargeChange(qint16(qBound(1, visibleHeight / step, 32767)));
    m_horizontal->setLargeChange(qint16(qBound(1, visibleWidth / step, 32767)));
}

bool CanvasWheel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_viewport)
        return false;
    if (event->type() == QEvent::Resize) {
        updatePages();
        return false;
    }
    if (event->type() != QEvent::Wheel)
        return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint delta = wheel->angleDelta();
    // Only a purely horizontal delta counts as sideways; a diagonal one follows its vertical part.
    const bool sideways = delta.x() != 0 && delta.y() == 0;
    const bool shifted = wheel->modifiers().testFlag(Qt::ShiftModifier);
    platform::guarded([&] {
        if (sideways)
            m_horizontal->wheel(delta.x(), StepsPerNotch);
        else if (shifted)
            m_horizontal->wheel(delta.y(), StepsPerNotch);
        else
            m_vertical->wheel(delta.y(), StepsPerNotch);
    });
    wheel->accept();
    return true;
}

} // namespace app
