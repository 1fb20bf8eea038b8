#pragma once
// The design canvas (picContainer): a drawing surface that stands for the
// window being designed. The placed components lie on it, grouped into
// transparent layers (components::ComponentLayer); the grid is drawn on its
// surface.
//
// While a project loads, the canvas holds its repaints: every shown
// component would otherwise make the next repaint work through all
// components shown so far, and a repaint per loaded line makes loading grow
// with the square of the count. holdUpdates()/releaseUpdates() nest; the
// last release repaints the canvas once, in full, and announces itself with
// updatesReleased().
//
// The canvas paints its grid itself, for the part being repainted only: a
// picture of the whole canvas (up to 4096 pixels a side) would be allocated
// and filled at every size change, while the viewport shows a small part of
// it. surface() gives that whole picture, the same pixels as the screen;
// it is drawn when first asked for and kept up to date from then on.
//
// The canvas takes the focus on a click and follows the pointer without a
// button held. While it or a component on it has the keyboard, a frame runs
// along the part of the canvas that the viewport shows. Its focus and mouse events are passed on as signals, X and Y
// in canvas pixels, Button and Shift as the component events code them.
#include "platform/SurfaceWidget.h"

#include <cstdint>

namespace platform {
class FocusFrame;
}

namespace app {

class DesignCanvas : public platform::SurfaceWidget
{
    Q_OBJECT
public:
    explicit DesignCanvas(QWidget* parent = nullptr);

    // The grid as drawn for the canvas's present size (hidden: all
    // background); a later size change keeps it, as a picture would.
    void setGrid(bool shown, int16_t style, uint32_t colour);
    const platform::Surface& surface();
    // The part of the canvas that can be seen: inside its parent and not
    // covered by the parent's other children above it (the scroll bars).
    QRect shownArea() const;

    void holdUpdates();
    void releaseUpdates();
    bool updatesHeld() const { return m_holds > 0; }

signals:
    // The last hold has ended (the canvas repaints in full next).
    void updatesReleased();
    void GotFocus();
    void MouseDown(int16_t button, int16_t shift, float x, float y);
    void MouseMove(int16_t button, int16_t shift, float x, float y);
    void MouseUp(int16_t button, int16_t shift, float x, float y);

protected:
    // The picture is brought to the canvas's size when it is next drawn or
    // painted, not at every resize: the grid is drawn afresh after a resize,
    // and a picture kept through the resize would be filled twice.
    void resizeEvent(QResizeEvent* event) override;
    // A scrolled canvas shows another part: the focus frame moves along.
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Draws the part `area` of the picture onto the tile (of its size).
    void drawPart(platform::Surface& tile, const QRect& area) const;
    void drawWholePicture();

    int m_holds = 0;
    bool m_gridShown = false;
    int16_t m_gridStyle = 0;
    uint32_t m_gridColour = 0;
    QSize m_gridSize;          // the canvas's size when the grid was set
    bool m_pictureKept = false;
    platform::FocusFrame* m_focusFrame;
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
