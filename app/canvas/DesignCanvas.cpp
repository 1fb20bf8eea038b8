#include "app/canvas/DesignCanvas.h"

#include "components/DesignComponent.h"
#include "platform/RuntimeError.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>

namespace app {

DesignCanvas::DesignCanvas(QWidget* parent) : platform::SurfaceWidget(parent)
{
    surface().setBackground(QApplication::palette().color(QPalette::Window));
    surface().clear();
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
}

void DesignCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);   // the surface follows in resetSurface() or the next paint
}

void DesignCanvas::focusInEvent(QFocusEvent* event)
{
    platform::SurfaceWidget::focusInEvent(event);
    platform::guarded([this] { emit GotFocus(); });
}

namespace {
float pixelX(const QMouseEvent* e) { return static_cast<float>(e->position().x()); }
float pixelY(const QMouseEvent* e) { return static_cast<float>(e->position().y()); }
} // namespace

void DesignCanvas::mousePressEvent(QMouseEvent* e)
{
    platform::guarded([&] {
        emit MouseDown(components::mouseButtonCode(e->button()), components::shiftCode(e->modifiers()), pixelX(e),
                       pixelY(e));
    });
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* e)
{
    platform::guarded([&] {
        emit MouseMove(components::mouseButtonCode(e->buttons()), components::shiftCode(e->modifiers()), pixelX(e),
                       pixelY(e));
    });
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    platform::guarded([&] {
        emit MouseUp(components::mouseButtonCode(e->button()), components::shiftCode(e->modifiers()), pixelX(e),
                     pixelY(e));
    });
}

void DesignCanvas::holdUpdates()
{
    if (m_holds++ == 0)
        setUpdatesEnabled(false);
}

void DesignCanvas::releaseUpdates()
{
    if (m_holds == 0)
        return;
    if (--m_holds == 0) {
        // The components placed during the hold took the hold over from the
        // canvas. Qt would mark each of them for a repaint of its own when
        // the canvas takes updates again, and the repaint manager then
        // walks the later siblings of every one of them: the square of
        // their number. They take updates again quietly; the canvas's one
        // full repaint below paints them all.
        for (QWidget* child : findChildren<QWidget*>())
            if (!child->isWindow() && !child->testAttribute(Qt::WA_ForceUpdatesDisabled))
                child->setAttribute(Qt::WA_UpdatesDisabled, false);
        setUpdatesEnabled(true);   // schedules a repaint of the canvas
        update();
        emit updatesReleased();
    }
}

} // namespace app
