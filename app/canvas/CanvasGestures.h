#pragma once
// The canvas's own handlers: focus on the canvas selects nothing; the
// pointer position goes to the status bar; a left-button drag draws the
// rubber band; the left release places a component of the chosen tool where
// the band was, snapped to the grid, named, shown and focused. Any release
// ends the band, and so does a move without the left button held (its
// release went elsewhere); only a left release of a band places anything.
//
// X and Y are canvas pixels; Button and Shift are the codes of the
// component events (Button 1 is the left button).
#include "app/state/CanvasState.h"

#include <QObject>
#include <cstdint>

namespace components {
class DesignComponent;
}
namespace project {
class DesignModel;
}

namespace app {

struct AppState;
class BandShape;

class CanvasGestures : public QObject
{
    Q_OBJECT
public:
    CanvasGestures(CanvasState& state, CanvasServices services, project::DesignModel& model, AppState& appState,
                   BandShape& shpBorder);

    void picContainer_GotFocus();
    void picContainer_MouseDown(int16_t button, int16_t shift, float x, float y);
    void picContainer_MouseMove(int16_t button, int16_t shift, float x, float y);
    void picContainer_MouseUp(int16_t button, int16_t shift, float x, float y);

    // The project was emptied: nothing is selected and no drag goes on.
    void selectionCleared();

private:
    // Ends a band: hidden, its size no longer shown.
    void endBand();
    // Places a component of the tool on the snapped band and focuses it;
    // nullptr when the tool is none or its list is full.
    components::DesignComponent* create(int tool);

    CanvasState& m_state;
    CanvasServices m_services;
    project::DesignModel& m_model;
    AppState& m_appState;
    BandShape& m_band;
};

} // namespace app
