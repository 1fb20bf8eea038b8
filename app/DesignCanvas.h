#pragma once
// The design canvas (picContainer): a drawing surface that stands for the
// window being designed. The placed components are its children; the grid
// is drawn on its surface.
//
// While a project loads, the canvas holds its repaints: every shown
// component would otherwise make the next repaint work through all
// components shown so far, and a repaint per loaded line makes loading grow
// with the square of the count. holdUpdates()/releaseUpdates() nest; the
// last release repaints the canvas once, in full.
#include "platform/SurfaceWidget.h"

namespace app {

class DesignCanvas : public platform::SurfaceWidget
{
    Q_OBJECT
public:
    explicit DesignCanvas(QWidget* parent = nullptr);

    void holdUpdates();
    void releaseUpdates();
    bool updatesHeld() const { return m_holds > 0; }

private:
    int m_holds = 0;
};

// Holds the canvas's repaints for its lifetime (a null canvas holds nothing).
class CanvasUpdateHold
{
public:
    explicit CanvasUpdateHold(DesignCanvas* canvas) : m_canvas(canvas)
    {
        if (m_canvas)
            m_canvas->holdUpdates();
    }
    ~CanvasUpdateHold()
    {
        if (m_canvas)
            m_canvas->releaseUpdates();
    }
    CanvasUpdateHold(const CanvasUpdateHold&) = delete;
    CanvasUpdateHold& operator=(const CanvasUpdateHold&) = delete;

private:
    DesignCanvas* m_canvas;
};

} // namespace app
