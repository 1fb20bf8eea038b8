#pragma once
// One handler set for the placed components of all fifteen lists: focus
// makes a component the selection, a left-button drag on its face moves it,
// the release snaps it to the grid, and its resize grip shows the growing
// size in the status bar and snaps the final size.
//
// The components report the X and Y of their mouse events in twips. The
// move step Left += (X - StartX) / twips-per-pixel therefore moves the
// component by the pointer's whole offset from the grab point: it follows
// the pointer.
#include "app/state/CanvasState.h"

#include <QObject>
#include <cstdint>

namespace app {

class ComponentHandlers : public QObject
{
    Q_OBJECT
public:
    ComponentHandlers(CanvasState& state, CanvasServices services);

    // Connects the component's events to this set (the two resize events
    // only for components with a resize grip). Each runs guarded.
    void wire(components::DesignComponent* component);

    void GotFocus(components::DesignComponent* component);
    void MouseDown(components::DesignComponent* component, int16_t button, int16_t shift, float x, float y);
    void MouseMove(components::DesignComponent* component, int16_t button, int16_t shift, float x, float y);
    void MouseUp(components::DesignComponent* component, int16_t button, int16_t shift, float x, float y);
    void ObjectResize(int32_t width, int32_t height);
    // Acts on the selection, not on the reporting component.
    void ObjectResized();

private:
    CanvasState& m_state;
    CanvasServices m_services;
};

} // namespace app
