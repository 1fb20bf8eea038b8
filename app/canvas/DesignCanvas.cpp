#include "app/canvas/DesignCanvas.h"

#include "app/canvas/GridDrawing.h"
#include "components/ComponentLayer.h"
#include "components/DesignComponent.h"
#include "platform/FocusFrame.h"
#include "platform/RuntimeError.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

namespace app {

DesignCanvas::DesignCanvas(QWidget* parent)
    : platform::SurfaceWidget(parent), m_focusFrame(new platform::FocusFrame(this))
{
    platform::SurfaceWidget::surface().setBackground(QApplication::palette().color(QPalette::Window));
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    // The components are grouped into layers: a repaint of one part of a
    // large design walks a few layers, not every component.
    components::ComponentLayer::enableOn(this);
}

void DesignCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);   // the picture, when kept, follows in surface()
}

void DesignCanvas::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (m_focusFrame->shown())
        update();
}

QRect DesignCanvas::shownArea() const
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return rect();
    QRegion shown = rect() & QRect(mapFromParent(QPoint(0, 0)), parent->size());
    // The siblings after the canvas lie above it.
    const QObjectList& siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<DesignCanvas*>(this)) + 1; i < siblings.size(); ++i) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
        if (sibling && sibling->isVisible() && !sibling->isWindow())
            shown -= QRect(mapFromParent(sibling->pos()), sibling->size());
    }
    return shown.boundingRect();
}

void DesignCanvas::setGrid(bool shown, int16_t style, uint32_t colour)
{
    m_gridShown = shown;
    m_gridStyle = style;
    m_gridColour = colour;
    m_gridSize = size();
    if (m_pictureKept)
        drawWholePicture();
    update();
}

void DesignCanvas::drawPart(platform::Surface& tile, const QRect& area) const
{
    // As on a picture of the canvas at the grid's size: nothing beyond its
    // 4096 pixels a side, the area it gained since in the background.
    const QRect drawn = area & QRect(0, 0, std::min(m_gridSize.width(), platform::Surface::MaxSide),
                                     std::min(m_gridSize.height(), platform::Surface::MaxSide));
    if (!m_gridShown || drawn.isEmpty()) {
        tile.clear();
        return;
    }
    if (drawn == area) {
        GridTile target(tile, area.topLeft());
        drawGridOn(target, m_gridSize.width(), m_gridSize.height(), m_gridStyle, m_gridColour, area.left(),
                   area.top());
        return;
    }
    tile.clear();
    platform::Surface part(drawn.width(), drawn.height(), tile.background());
    GridTile target(part, drawn.topLeft());
    drawGridOn(target, m_gridSize.width(), m_gridSize.height(), m_gridStyle, m_gridColour, drawn.left(),
               drawn.top());
    tile.drawImage(part.image(), drawn.left() - area.left(), drawn.top() - area.top());
}

void DesignCanvas::drawWholePicture()
{
    platform::Surface& picture = platform::SurfaceWidget::surface();
    picture.resizeBlank(std::min(m_gridSize.width(), platform::Surface::MaxSide),
                        std::min(m_gridSize.height(), platform::Surface::MaxSide));
    drawPart(picture, QRect(QPoint(0, 0), m_gridSize));
}

const platform::Surface& DesignCanvas::surface()
{
    if (!m_pictureKept) {
        m_pictureKept = true;
        drawWholePicture();
    }
    syncSurfaceSize();
    return platform::SurfaceWidget::surface();
}

void DesignCanvas::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect() & rect();
    if (area.isEmpty())
        return;
    platform::Surface tile(area.width(), area.height(), platform::SurfaceWidget::surface().background());
    drawPart(tile, area);
    QPainter p(this);
    p.drawImage(area.topLeft(), tile.image());
    if (m_focusFrame->shown())
        platform::FocusFrame::paintFrame(p, shownArea());
}

void DesignCanvas::focusInEvent(QFocusEvent* event)
{
    platform::SurfaceWidget::focusInEvent(event);
    platform::guarded([this] { emit GotFocus(); });
}

namespace {
float pixelX(const QMouseEvent* e) { return static_cast<float>(e->position().x()); }
float pixelY(const QMouseEvent* e) { return static_cast<float>(e->position().y()); }
} // namespace

void DesignCanvas::mousePressEvent(QMouseEvent* e)
{
    platform::guarded([&] {
        emit MouseDown(components::mouseButtonCode(e->button()), components::shiftCode(e->modifiers()), pixelX(e),
                       pixelY(e));
    });
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* e)
{
    platform::guarded([&] {
        emit MouseMove(components::mouseButtonCode(e->buttons()), components::shiftCode(e->modifiers()), pixelX(e),
                       pixelY(e));
    });
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    platform::guarded([&] {
        emit MouseUp(components::mouseButtonCode(e->button()), components::shiftCode(e->modifiers()), pixelX(e),
                     pixelY(e));
    });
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
        // What showing and focusing components left waiting runs while the
        // hold still stands: run afterwards, it would mark each component
        // for a repaint of its own, with the same cost as below.
        QCoreApplication::sendPostedEvents();
        // The components placed during the hold took the hold over from the
        // canvas. Qt would mark each of them for a repaint of its own when
        // the canvas takes updates again, and the repaint manager then
        // walks the later siblings of every one of them: the square of
        // their number. They take updates again quietly; the canvas's one
        // full repaint below paints them all.
        for (QWidget* child : findChildren<QWidget*>())
            if (!child->isWindow() && !child->testAttribute(Qt::WA_ForceUpdatesDisabled))
                child->setAttribute(Qt::WA_UpdatesDisabled, false);
        setUpdatesEnabled(true);   // schedules a repaint of the canvas
        update();
        emit updatesReleased();
    }
}

} // namespace app
