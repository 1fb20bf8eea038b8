/*
 * Paints the grip and passes its mouse press, move and release to the owning component, turning
 * the pointer's pixel position within the grip into twips; each call runs inside
 * platform::guarded.
 */
#include "components/ResizeGrip.h"

#include "components/DesignComponent.h"
#include "platform/RuntimeError.h"
#include "platform/Units.h"

#include <QMouseEvent>
#include <QPainter>

namespace components {

ResizeGrip::ResizeGrip(DesignComponent* owner) : QWidget(owner), m_owner(owner)
{
    setObjectName(QStringLiteral("lResizer"));
    setFixedSize(Size, Size);
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::SizeFDiagCursor);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void ResizeGrip::paintEvent(QPaintEvent*)
{
    // Three stripes parallel to the diagonal, in the lower right half.
    QPainter p(this);
    p.setPen(Qt::black);
    // Stripe k draws k points from (15 - k, 14) up and to the right to (14, 15 - k); for k = 4
    // that is (11, 14) to (14, 11).
    for (int k : {4, 8, 12})
        for (int i = 0; i < k; ++i)
            p.drawPoint(Size - k + i, Size - 1 - i);
}

void ResizeGrip::mousePressEvent(QMouseEvent* e)
{
    platform::guarded([&] {
        // The position is relative to the grip, not the component, and is scaled by TwipsPerPixel
        // before it is narrowed to float.
        m_owner->gripDown(mouseButtonCode(e->button()), static_cast<float>(e->position().x() * platform::TwipsPerPixel),
                          static_cast<float>(e->position().y() * platform::TwipsPerPixel));
    });
}

void ResizeGrip::mouseMoveEvent(QMouseEvent* e)
{
    platform::guarded([&] {
        m_owner->gripMove(static_cast<float>(e->position().x() * platform::TwipsPerPixel),
                          static_cast<float>(e->position().y() * platform::TwipsPerPixel));
    });
}

void ResizeGrip::mouseReleaseEvent(QMouseEvent*)
{
    platform::guarded([&] { m_owner->gripUp(); });
}

} // namespace components
