/*
 * Decides which mouse events of the component belong to imgBorder and raises them again as the
 * component's MouseDown, MouseMove and MouseUp, in twips. A press inside the geometry sets a hold,
 * so later moves and the release are taken even outside the surface until no button is down.
 */
#include "components/MouseSurface.h"

#include "components/DesignComponent.h"
#include "platform/RuntimeError.h"
#include "platform/Units.h"

#include <QMouseEvent>

namespace components {

namespace {
float twips(double pixels) { return static_cast<float>(pixels * platform::TwipsPerPixel); }
} // namespace

bool MouseSurface::takes(const QMouseEvent* event) const
{
    // A hold whose release never came (a modal window took it) ends with
    // the buttons.
    const bool held = m_held && (event->type() == QEvent::MouseButtonRelease || event->buttons() != Qt::NoButton);
    return held || m_geometry.contains(event->position().toPoint());
}

void MouseSurface::forward(Event event, const QMouseEvent* e, int16_t button)
{
    // With the surface at (10, 10), a press at (15, 20) gives 5 and 10 pixels, which twips()
    // scales by TwipsPerPixel.
    const QPointF at = e->position() - m_geometry.topLeft();
    platform::guarded(
        [&] { emit(m_owner->*event)(button, shiftCode(e->modifiers()), twips(at.x()), twips(at.y())); });
}

bool MouseSurface::press(QMouseEvent* e)
{
    if (!takes(e))
        return false;
    m_held = true;
    forward(&DesignComponent::MouseDown, e, mouseButtonCode(e->button()));
    return true;
}

bool MouseSurface::move(QMouseEvent* e)
{
    if (!takes(e))
        return false;
    // A move with no button down clears the hold, ending a drag whose release never arrived.
    if (e->buttons() == Qt::NoButton)
        m_held = false;
    forward(&DesignComponent::MouseMove, e, mouseButtonCode(e->buttons()));
    return true;
}

bool MouseSurface::release(QMouseEvent* e)
{
    if (!takes(e))
        return false;
    if (e->buttons() == Qt::NoButton)
        m_held = false;
    forward(&DesignComponent::MouseUp, e, mouseButtonCode(e->button()));
    return true;
}

} // namespace components
