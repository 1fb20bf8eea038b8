#include "components/MouseSurface.h"

#include "components/DesignComponent.h"
#include "platform/RuntimeError.h"
#include "platform/Units.h"

#include <QMouseEvent>

namespace components {

MouseSurface::MouseSurface(DesignComponent* owner) : QWidget(owner), m_owner(owner)
{
    setObjectName(QStringLiteral("imgBorder"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

namespace {
float twipsX(QMouseEvent* e) { return static_cast<float>(e->position().x() * platform::TwipsPerPixel); }
float twipsY(QMouseEvent* e) { return static_cast<float>(e->position().y() * platform::TwipsPerPixel); }
} // namespace

void MouseSurface::mousePressEvent(QMouseEvent* e)
{
    platform::guarded([&] {
        emit m_owner->MouseDown(mouseButtonCode(e->button()), shiftCode(e->modifiers()), twipsX(e), twipsY(e));
    });
}

void MouseSurface::mouseMoveEvent(QMouseEvent* e)
{
    platform::guarded([&] {
        emit m_owner->MouseMove(mouseButtonCode(e->buttons()), shiftCode(e->modifiers()), twipsX(e), twipsY(e));
    });
}

void MouseSurface::mouseReleaseEvent(QMouseEvent* e)
{
    platform::guarded([&] {
        emit m_owner->MouseUp(mouseButtonCode(e->button()), shiftCode(e->modifiers()), twipsX(e), twipsY(e));
    });
}

} // namespace components
