#pragma once
// shpBorder: the rubber band on the canvas, a 1-pixel outline in the frame
// grey of the control library. It lets the mouse through to the canvas and
// lies above the placed components while it is shown. It starts hidden at
// (8, 8), 17 x 17.
#include "app/canvas/BandGeometry.h"

#include <QWidget>

namespace app {

class BandShape : public QWidget
{
    Q_OBJECT
public:
    explicit BandShape(QWidget* canvas);

    const BandGeometry& geometryPx() const { return m_band; }
    void setGeometryPx(const BandGeometry& band);
    // Shows the band above every other child of the canvas.
    void showOnTop();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BandGeometry m_band;
};

} // namespace app
