#include "platform/SurfaceWidget.h"

#include <QPainter>

namespace platform {

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface.resize(width(), height());
}

void SurfaceWidget::syncSurfaceSize() { m_surface.resize(width(), height()); }

void SurfaceWidget::paintEvent(QPaintEvent*)
{
    syncSurfaceSize();
    QPainter p(this);
    p.drawImage(0, 0, m_surface.image());
}

void SurfaceWidget::resizeEvent(QResizeEvent* event)
{
    syncSurfaceSize();
    QWidget::resizeEvent(event);
}

} // namespace platform
