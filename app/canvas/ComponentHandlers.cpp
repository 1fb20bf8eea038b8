/*
 * Routes the signals of every placed component to one shared set of handlers, which drive
 * selection, dragging and resizing through the shared CanvasState. The canvas services load the
 * property grid, write the status bar panels and snap values to the grid. MouseDown records the
 * grab point and sets IsMoving, MouseMove follows the pointer while that flag is set, and MouseUp
 * snaps the component and clears the flag. Each connection runs its handler inside
 * platform::guarded.
 */
#include "app/canvas/ComponentHandlers.h"

#include "components/DesignComponent.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Units.h"

namespace app {

using components::DesignComponent;

ComponentHandlers::ComponentHandlers(CanvasState& state, CanvasServices services)
    : m_state(state), m_services(std::move(services))
{
}

void ComponentHandlers::wire(DesignComponent* c)
{
    // Each lambda captures the component, so a shared handler knows which component fired. Passing
    // this as the context ends the connections when the handler set is destroyed.
    connect(c, &DesignComponent::GotFocus, this, [this, c] { platform::guarded([&] { GotFocus(c); }); });
    connect(c, &DesignComponent::MouseDown, this, [this, c](int16_t button, int16_t shift, float x, float y) {
        platform::guarded([&] { MouseDown(c, button, shift, x, y); });
    });
    connect(c, &DesignComponent::MouseMove, this, [this, c](int16_t button, int16_t shift, float x, float y) {
        platform::guarded([&] { MouseMove(c, button, shift, x, y); });
    });
    connect(c, &DesignComponent::MouseUp, this, [this, c](int16_t button, int16_t shift, float x, float y) {
        platform::guarded([&] { MouseUp(c, button, shift, x, y); });
    });
    // Components without a grip get only the focus and mouse connections.
    if (!c->hasGrip())
        return;
    connect(c, &DesignComponent::ObjectResize, this,
            [this](int32_t width, int32_t height) { platform::guarded([&] { ObjectResize(width, height); }); });
    connect(c, &DesignComponent::ObjectResized, this, [this] { platform::guarded([&] { ObjectResized(); }); });
}

void ComponentHandlers::GotFocus(DesignComponent* c)
{
    m_state.SelectedComponent = c;
    m_services.loadProperties();
}

void ComponentHandlers::MouseDown(DesignComponent*, int16_t button, int16_t, float x, float y)
{
    // A second press during a drag is ignored, so the grab point is not reset. Only button 1
    // starts a drag.
    if (button != 1 || m_state.IsMoving)
        return;
    m_state.StartX = x;
    m_state.StartY = y;
    m_state.IsMoving = true;
}

void ComponentHandlers::MouseMove(DesignComponent* c, int16_t button, int16_t, float x, float y)
{
    if (!m_state.IsMoving)
        return;
    // A drag whose release never came (a deletion or a modal window took
    // it) ends at the first move without a button held.
    if (button == 0) {
        m_state.IsMoving = false;
        return;
    }
    // The offset arrives in twips and is divided down to pixels. For example, a TwipsPerPixel of
    // 15 would turn X 450 after a grab at StartX 150 into a step of 20 pixels.
    const double tx = platform::TwipsPerPixel;
    const double ty = platform::TwipsPerPixel;
    c->setLeft(static_cast<double>(c->Left()) + (static_cast<double>(x) - m_state.StartX) / tx);
    c->setTop(static_cast<double>(c->Top()) + (static_cast<double>(y) - m_state.StartY) / ty);
}

void ComponentHandlers::MouseUp(DesignComponent* c, int16_t, int16_t, float, float)
{
    // Any release on a component snaps its position and reloads the properties, whatever the
    // button and whether a drag ran.
    float left = c->Left();
    c->setLeft(m_services.snapToGrid(left));
    float top = c->Top();
    c->setTop(m_services.snapToGrid(top));
    // The flag is cleared only after snapping, so later moves without a new press no longer drag
    // the component.
    m_state.IsMoving = false;
    m_services.loadProperties();
}

void ComponentHandlers::ObjectResize(int32_t width, int32_t height)
{
    // While the grip is dragged, the size shows in the status bar exactly as reported, with no
    // snapping.
    m_services.setPanelText(3, QStringLiteral("B = ") + platform::intText(width) + QStringLiteral(" / H = ") +
                                   platform::intText(height));
}

void ComponentHandlers::ObjectResized()
{
    m_services.setPanelText(3, QString());
    // With nothing selected, the size panel is cleared and nothing else changes.
    DesignComponent* c = m_state.SelectedComponent.data();
    if (!c)
        return;
    float width = c->CanvasWidth();
    // Width and height are snapped separately. The properties are then reloaded so the grid shows
    // the snapped values.
    c->setCanvasWidth(m_services.snapToGrid(width));
    float height = c->CanvasHeight();
    c->setCanvasHeight(m_services.snapToGrid(height));
    m_services.loadProperties();
}

} // namespace app
