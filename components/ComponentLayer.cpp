#include "components/ComponentLayer.h"

#include "components/DesignComponent.h"

#include <QApplication>
#include <QChildEvent>
#include <QHash>
#include <QVariant>
#include <algorithm>
#include <vector>

namespace components {

namespace {
// The dynamic property by which a canvas that takes layers finds its registry.
const char* const RegistryProperty = "korviComponentLayers";

quint64 examined = 0;

ComponentLayer* layerOf(const QWidget* component)
{
    return component ? qobject_cast<ComponentLayer*>(component->parentWidget()) : nullptr;
}

quint64 orderOf(const QObject* o)
{
    const auto* c = qobject_cast<const DesignComponent*>(o);
    return c ? c->creationOrder() : 0;
}

QRect canvasRect(const QWidget* component)
{
    return QRect(ComponentLayer::canvasPosition(component), component->size());
}

// The layer among `layers` that holds the focus, else `otherwise`: the
// layer that keeps its components when layers merge.
ComponentLayer* focusHolder(const std::vector<ComponentLayer*>& layers, ComponentLayer* otherwise)
{
    const QWidget* focus = QApplication::focusWidget();
    ComponentLayer* keeper = otherwise;
    for (ComponentLayer* layer : layers)
        if (layer->isAncestorOf(focus))
            keeper = layer;
    return keeper;
}
} // namespace

// The layers of one canvas: the one new components are made in, the layer
// of each square of the canvas, and which layers reach into each square (so
// that finding the layers a place overlaps looks only at those near it).
class ComponentLayer::Registry : public QObject
{
public:
    explicit Registry(QWidget* canvas) : QObject(canvas), m_canvas(canvas) {}

    ComponentLayer* nursery()
    {
        if (!m_nursery || m_nursery->m_retired)
            m_nursery = new ComponentLayer(m_canvas, this, true);
        return m_nursery;
    }

    static QPoint squareOf(const QPoint& at)
    {
        const auto square = [](int v) { return v >= 0 ? v / TileSide : -1 - (-1 - v) / TileSide; };
        return QPoint(square(at.x()), square(at.y()));
    }
    // The squares a non-empty rectangle touches, as a rectangle of squares.
    static QRect squaresOf(const QRect& r) { return QRect(squareOf(r.topLeft()), squareOf(r.bottomRight())); }
    static bool isWide(const QRect& squares)
    {
        return qint64(squares.width()) * squares.height() > WideSquares;
    }

    ComponentLayer* tile(const QPoint& square)
    {
        QPointer<ComponentLayer>& layer = m_tiles[square];
        if (!layer || layer->m_retired)
            layer = new ComponentLayer(m_canvas, this, false);
        return layer;
    }
    quint64 nextSerial() { return ++m_serials; }

    // After a layer's geometry changed: it is listed under the squares it
    // now touches, or among the wide layers.
    void list(ComponentLayer* layer)
    {
        const QRect area = layer->geometry();
        if (layer->m_retired || layer->m_wide || area.isEmpty())
            return;
        const QRect squares = squaresOf(area);
        if (isWide(squares)) {
            unlist(layer);
            m_wide.push_back(layer);
            layer->m_wide = true;
            return;
        }
        const QRect before = layer->m_listedUnder;
        if (!before.isEmpty() && !squares.contains(before)) {
            unlist(layer);
            list(layer);
            return;
        }
        for (int y = squares.top(); y <= squares.bottom(); ++y)
            for (int x = squares.left(); x <= squares.right(); ++x)
                if (!before.contains(x, y))
                    m_near[QPoint(x, y)].push_back(layer);
        layer->m_listedUnder = squares;
    }
    // A layer that went away (or is going) is no longer listed.
    void unlist(ComponentLayer* layer)
    {
        const QRect squares = layer->m_listedUnder;
        for (int y = squares.top(); y <= squares.bottom(); ++y)
            for (int x = squares.left(); x <= squares.right(); ++x) {
                const auto it = m_near.find(QPoint(x, y));
                if (it == m_near.end())
                    continue;
                it->erase(std::remove(it->begin(), it->end(), layer), it->end());
                if (it->empty())
                    m_near.erase(it);
            }
        layer->m_listedUnder = QRect();
        if (layer->m_wide)
            m_wide.erase(std::remove(m_wide.begin(), m_wide.end(), layer), m_wide.end());
        layer->m_wide = false;
    }

    // The layers other than `except` with a shown component overlapping
    // `place` (canvas pixels), in the order they were made.
    std::vector<ComponentLayer*> overlapped(const QRect& place, const ComponentLayer* except) const
    {
        std::vector<ComponentLayer*> found;
        if (place.isEmpty())
            return found;
        const auto look = [&](ComponentLayer* layer) {
            ++examined;
            if (layer == except || layer->m_retired || !layer->geometry().intersects(place))
                return;
            const QRect inLayer = place.translated(-layer->pos());
            for (QObject* m : layer->children())
                if (m->isWidgetType() && !static_cast<QWidget*>(m)->isHidden() &&
                    static_cast<QWidget*>(m)->geometry().intersects(inLayer)) {
                    found.push_back(layer);
                    return;
                }
        };
        const QRect squares = squaresOf(place);
        if (isWide(squares)) {
            // A place this large may reach most layers: all are looked at,
            // in the order they lie on the canvas.
            for (QObject* o : m_canvas->children())
                if (auto* layer = qobject_cast<ComponentLayer*>(o))
                    look(layer);
            return found;
        }
        std::vector<ComponentLayer*>& nearby = m_nearby;
        nearby.assign(m_wide.begin(), m_wide.end());
        for (int y = squares.top(); y <= squares.bottom(); ++y)
            for (int x = squares.left(); x <= squares.right(); ++x) {
                const auto it = m_near.constFind(QPoint(x, y));
                if (it != m_near.constEnd())
                    nearby.insert(nearby.end(), it->begin(), it->end());
            }
        std::sort(nearby.begin(), nearby.end(),
                  [](const ComponentLayer* a, const ComponentLayer* b) { return a->m_serial < b->m_serial; });
        nearby.erase(std::unique(nearby.begin(), nearby.end()), nearby.end());
        for (ComponentLayer* layer : nearby)
            look(layer);
        return found;
    }

private:
    QWidget* m_canvas;
    QPointer<ComponentLayer> m_nursery;
    QHash<QPoint, QPointer<ComponentLayer>> m_tiles;
    quint64 m_serials = 0;
    // The layers (not wide) whose geometry touches a square, and the wide ones.
    QHash<QPoint, std::vector<ComponentLayer*>> m_near;
    std::vector<ComponentLayer*> m_wide;
    // Room for the layers a search looks at, kept between searches.
    mutable std::vector<ComponentLayer*> m_nearby;
};

ComponentLayer::ComponentLayer(QWidget* canvas, Registry* registry, bool nursery)
    : QWidget(canvas), m_registry(registry), m_nursery(nursery), m_serial(registry->nextSerial())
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

ComponentLayer::~ComponentLayer()
{
    if (m_registry)
        m_registry->unlist(this);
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
    return registry ? registry->nursery() : parent;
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

quint64 ComponentLayer::layersExamined() { return examined; }

void ComponentLayer::settle(QWidget* component)
{
    ComponentLayer* layer = layerOf(component);
    // A hidden component is settled when it is shown.
    if (!layer || !layer->m_registry || component->isHidden() || component->width() <= 0 ||
        component->height() <= 0)
        return;
    const QRect place = canvasRect(component);
    std::vector<ComponentLayer*> joining = layer->m_registry->overlapped(place, layer);
    if (!joining.empty()) {
        // The layer holding the focus keeps its components (the component
        // pressed for a drag lies in it); else the moving component's own.
        ComponentLayer* keeper = focusHolder(joining, layer);
        joining.push_back(layer);
        layer = merge(joining, keeper);
    }
    layer->grow(place);
}

void ComponentLayer::showing(QWidget* component)
{
    ComponentLayer* layer = layerOf(component);
    if (!layer || !layer->m_registry || !component->isHidden())
        return;
    // It is still hidden, so it has neither the focus nor the mouse and may
    // go into any layer: into that of the components it overlaps, else into
    // the layer of its place.
    Registry& registry = *layer->m_registry;
    const QRect place = canvasRect(component);
    ComponentLayer* home = nullptr;
    if (!place.isEmpty()) {
        std::vector<ComponentLayer*> joining = registry.overlapped(place, nullptr);
        if (!joining.empty()) {
            ComponentLayer* largest = *std::max_element(
                joining.begin(), joining.end(),
                [](const ComponentLayer* a, const ComponentLayer* b) { return a->children().size() < b->children().size(); });
            home = merge(joining, focusHolder(joining, largest));
        }
    }
    if (!home)
        home = registry.tile(Registry::squareOf(place.topLeft()));
    if (home != layer)
        home->adopt(component);
    home->grow(place);
}

ComponentLayer* ComponentLayer::merge(const std::vector<ComponentLayer*>& layers, ComponentLayer* keeper)
{
    for (ComponentLayer* other : layers) {
        if (other == keeper)
            continue;
        std::vector<QWidget*> members;
        for (QObject* m : other->children())
            if (m->isWidgetType())
                members.push_back(static_cast<QWidget*>(m));
        for (QWidget* m : members)
            keeper->adopt(m);
    }
    return keeper;
}

void ComponentLayer::adopt(QWidget* component)
{
    const QPoint at = canvasPosition(component);
    const bool shown = !component->isHidden();
    grow(QRect(at, component->size()));
    component->setParent(this);
    component->move(at - pos());
    // Shown again as it was, past the component's own showing (which
    // would settle it anew).
    if (shown)
        component->QWidget::setVisible(true);
    restack(component);
}

void ComponentLayer::restack(QWidget* component)
{
    const quint64 order = orderOf(component);
    // Usually the latest made: it stays on top.
    const QObjectList& all = children();
    auto below = std::find_if(all.rbegin(), all.rend(),
                              [&](const QObject* o) { return o != component && o->isWidgetType(); });
    if (below == all.rend() || orderOf(*below) < order)
        return;
    for (QObject* o : all)
        if (o != component && o->isWidgetType() && orderOf(o) > order) {
            component->stackUnder(static_cast<QWidget*>(o));
            return;
        }
}

void ComponentLayer::grow(const QRect& needed)
{
    const QRect now = geometry();
    if (needed.isEmpty() || now.contains(needed))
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
    if (m_registry)
        m_registry->list(this);
}

void ComponentLayer::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    // The layer new components are made in stays.
    if (event->type() != QEvent::ChildRemoved || m_retired || m_nursery)
        return;
    const QObjectList& left = children();
    if (std::any_of(left.begin(), left.end(), [](const QObject* o) { return o->isWidgetType(); }))
        return;
    // Its last component is gone (freed, or it went to another layer): new
    // components go into a new layer, and this one goes once the event that
    // emptied it is over.
    m_retired = true;
    if (m_registry)
        m_registry->unlist(this);
    deleteLater();
}

} // namespace components
