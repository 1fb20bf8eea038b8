#include "components/ComponentLayer.h"

#include <QChildEvent>
#include <QVariant>
#include <algorithm>

namespace components {

namespace {
// The dynamic property by which a canvas that takes layers finds its registry.
const char* const RegistryProperty = "korviComponentLayers";
} // namespace

// The layers of one canvas: the one new components go into.
class ComponentLayer::Registry : public QObject
{
public:
    explicit Registry(QWidget* canvas) : QObject(canvas), m_canvas(canvas) {}

    ComponentLayer* take()
    {
        if (!m_current || m_current->m_retired || m_current->m_members >= Capacity)
            m_current = new ComponentLayer(m_canvas, this);
        ++m_current->m_members;
        return m_current;
    }
    void retire(ComponentLayer* layer)
    {
        if (m_current == layer)
            m_current = nullptr;
    }

private:
    QWidget* m_canvas;
    QPointer<ComponentLayer> m_current;
};

namespace {
ComponentLayer* layerOf(const QWidget* component)
{
    return component ? qobject_cast<ComponentLayer*>(component->parentWidget()) : nullptr;
}
} // namespace

ComponentLayer::ComponentLayer(QWidget* canvas, Registry* registry) : QWidget(canvas), m_registry(registry)
{
    setObjectName(QStringLiteral("componentLayer"));
    // Paints nothing: what lies under it shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // Pointer moves over its empty parts reach the canvas as before.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    show();
}

void ComponentLayer::enableOn(QWidget* canvas)
{
    if (!canvas || enabledOn(canvas))
        return;
    canvas->setProperty(RegistryProperty, QVariant::fromValue<QObject*>(new Registry(canvas)));
}

bool ComponentLayer::enabledOn(const QWidget* canvas)
{
    return canvas && canvas->property(RegistryProperty).value<QObject*>() != nullptr;
}

QWidget* ComponentLayer::homeFor(QWidget* parent)
{
    if (!parent)
        return parent;
    auto* registry = dynamic_cast<Registry*>(parent->property(RegistryProperty).value<QObject*>());
    return registry ? registry->take() : parent;
}

QWidget* ComponentLayer::canvasOf(const QWidget* component)
{
    if (ComponentLayer* layer = layerOf(component))
        return layer->parentWidget();
    return component ? component->parentWidget() : nullptr;
}

QPoint ComponentLayer::canvasPosition(const QWidget* component)
{
    if (ComponentLayer* layer = layerOf(component))
        return component->pos() + layer->pos();
    return component->pos();
}

void ComponentLayer::contain(QWidget* component)
{
    ComponentLayer* layer = layerOf(component);
    if (!layer || component->width() <= 0 || component->height() <= 0)
        return;
    layer->grow(component->geometry().translated(layer->pos()));
}

void ComponentLayer::grow(const QRect& needed)
{
    const QRect now = geometry();
    if (now.contains(needed))
        return;
    const QRect room = needed.adjusted(-Margin, -Margin, Margin, Margin);
    const QRect next = now.isEmpty() ? room : now.united(room);
    // The components' positions are relative to the layer: when its corner
    // moves, they move the other way and stay where they are on the canvas.
    const QPoint shift = now.topLeft() - next.topLeft();
    if (!shift.isNull())
        for (QObject* child : children())
            if (child->isWidgetType()) {
                auto* w = static_cast<QWidget*>(child);
                w->move(w->pos() + shift);
            }
    setGeometry(next);
}

void ComponentLayer::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    if (event->type() != QEvent::ChildRemoved || m_retired)
        return;
    const QObjectList& left = children();
    if (std::any_of(left.begin(), left.end(), [](const QObject* o) { return o->isWidgetType(); }))
        return;
    // Its last component is gone: new components go into a new layer, and
    // this one goes once the event that freed it is over.
    m_retired = true;
    if (m_registry)
        m_registry->retire(this);
    deleteLater();
}

} // namespace components
