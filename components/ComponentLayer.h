#pragma once
// A transparent layer between a design canvas and its components.
//
// Qt repaints a part of a widget by walking all of the widget's children,
// and rebuilds the region its children cover whenever one of them moves,
// resizes, shows or hides. With every component a direct child of the
// canvas, each mouse move of a drag would cost a walk over the whole
// design. On a canvas that takes layers, the components are grouped by
// place: a component is made in a hidden layer of its own kind and, when
// it is shown, goes into the layer of the square of `TileSide` pixels its
// top-left corner lies in. Each layer covers just the area of its components (with a margin),
// so a repaint walks the layers and the components of the few layers it
// touches.
//
// A layer changes nothing that can be seen: it paints nothing itself, the
// mouse, the wheel and the focus pass through it to the canvas, and the
// stacking of components stays that of the order they were made in:
// - within a layer the components lie in the order they were made;
// - shown components that overlap always share a layer. A component being
//   shown goes into the layer of those it overlaps; when a shown component
//   comes to overlap one of another layer (it moved or grew), or a
//   component being shown overlaps several, the layers become one. The layer that keeps its components is the one holding the
//   focus (and so the pressed component of a drag), so the component the
//   user works on never changes its parent while the mouse is down.
// Components that do not overlap may be painted in any order: the picture
// is the same. A component in a layer keeps its place in canvas pixels
// (Left, Top); its widget position is relative to the layer (see
// `canvasPosition`). A layer whose last component has gone goes away.
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace components {

class ComponentLayer : public QWidget
{
    Q_OBJECT
public:
    static constexpr int TileSide = 1024;
    // The room added around the components when a layer grows, so that
    // a drag does not resize the layer at every mouse move.
    static constexpr int Margin = 64;

    // A layer covering more squares than this is not listed under each of
    // them but among the few wide layers, which every search looks at.
    static constexpr int WideSquares = 16;

    ~ComponentLayer() override;

    // From now on, components made with `canvas` as their parent go into
    // layers of the canvas.
    static void enableOn(QWidget* canvas);
    static bool enabledOn(const QWidget* canvas);
    // The parent a new component of `parent` takes: a layer of it when it
    // takes layers, `parent` itself otherwise.
    static QWidget* homeFor(QWidget* parent);

    // The canvas under a component's parent (the parent itself without a
    // layer) and a widget's position on it.
    static QWidget* canvasOf(const QWidget* component);
    static QPoint canvasPosition(const QWidget* component);

    // After a component moved or changed its size: the layers of the
    // components it now overlaps join its own, and its layer grows to
    // cover it. Nothing for a hidden component.
    static void settle(QWidget* component);
    // Before a hidden component is shown: it goes into the layer of its
    // place (when it is not there yet), then settles.
    static void showing(QWidget* component);

    // How many layers the searches for the layers a place overlaps have
    // looked at so far, in all canvases: what a test sees of their cost.
    static quint64 layersExamined();

protected:
    void childEvent(QChildEvent* event) override;

private:
    class Registry;
    ComponentLayer(QWidget* canvas, Registry* registry, bool nursery);
    // Moves the components of `layers` into `keeper` (one of them).
    static ComponentLayer* merge(const std::vector<ComponentLayer*>& layers, ComponentLayer* keeper);
    void grow(const QRect& needed);
    // Takes the component over, keeping its place on the canvas and its
    // visibility, and lays it where its order puts it.
    void adopt(QWidget* component);
    // Lays the component (a child) below the first one made after it.
    void restack(QWidget* component);

    QPointer<Registry> m_registry;
    bool m_nursery;
    bool m_retired = false;
    // The order the layers of a canvas were made in, which is their order
    // among the canvas's children.
    quint64 m_serial;
    // The squares under which the registry lists the layer (none while it
    // is empty), or whether it is among the wide layers instead.
    QRect m_listedUnder;
    bool m_wide = false;
};

} // namespace components
