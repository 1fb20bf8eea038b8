#include "app/DesignCanvas.h"

#include <QApplication>
#include <QPalette>

namespace app {

DesignCanvas::DesignCanvas(QWidget* parent) : platform::SurfaceWidget(parent)
{
    surface().setBackground(QApplication::palette().color(QPalette::Window));
    surface().clear();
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
        setUpdatesEnabled(true);   // schedules a repaint of the canvas and its children
        update();
    }
}

} // namespace app
