#pragma once
// The main window's fields that the canvas gestures, the component handlers,
// the Delete key and the property binding share: the selection, the two
// gesture flags and the anchor or grab point.
#include "components/DesignComponent.h"

#include <QPointer>
#include <functional>

namespace app {

struct CanvasState
{
    // The selected component, or none. A freed component reads as none.
    QPointer<components::DesignComponent> SelectedComponent;
    // A band is being drawn on the canvas (left press on the canvas).
    bool IsDrawing = false;
    // A component is being dragged (left press on a component).
    bool IsMoving = false;
    // The band's anchor in canvas pixels, or the grab point of a dragged
    // component in the twips its mouse events report. A press goes either
    // to the canvas or to a component, so the two uses never overlap.
    float StartX = 0;
    float StartY = 0;
};

// What the canvas gestures, the component handlers and the Delete key call
// on the main window.
struct CanvasServices
{
    // Rounds v (writing the rounded value back) and returns it snapped to
    // the grid while snapping is on.
    std::function<float(float& v)> snapToGrid;
    // Sets the text of a status bar panel (1..3).
    std::function<void(int panel, const QString& text)> setPanelText;
    // Rebuilds the property grid for the selection.
    std::function<void()> loadProperties;
};

} // namespace app
