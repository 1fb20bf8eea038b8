#pragma once
// imgBorder: a transparent element without a picture over the component,
// its mouse surface. Like a windowless image it has no widget of its own:
// it is a place on its component, which hands it the mouse events that
// reach it. It forwards them to the component's own MouseDown, MouseMove
// and MouseUp, with X and Y in twips from its own top-left corner.
//
// Nothing on the component takes the mouse from it (the component's
// pictures and labels let it through), except the resize grip above it. A
// press on it holds the mouse for it until the last button is up, so that
// a drag's moves and its release reach it also outside its place.
#include <QRect>
#include <cstdint>

class QMouseEvent;

namespace components {

class DesignComponent;

class MouseSurface
{
public:
    explicit MouseSurface(DesignComponent* owner) : m_owner(owner) {}

    // In the component's pixels.
    QRect geometry() const { return m_geometry; }
    QSize size() const { return m_geometry.size(); }
    void setGeometry(const QRect& geometry) { m_geometry = geometry; }

    // A mouse event of the component (its position in the component's
    // pixels): forwarded when it is the surface's, else false and the
    // component lets it pass to what lies beneath.
    bool press(QMouseEvent* event);
    bool move(QMouseEvent* event);
    bool release(QMouseEvent* event);

private:
    using Event = void (DesignComponent::*)(int16_t button, int16_t shift, float x, float y);
    bool takes(const QMouseEvent* event) const;
    // Raises the component's event with X and Y from the surface's corner.
    void forward(Event event, const QMouseEvent* e, int16_t button);

    DesignComponent* m_owner;
    QRect m_geometry;
    bool m_held = false;
};

} // namespace components
