#pragma once
// A transparent layer between a design canvas and its components.
//
// Qt repaints a part of a widget by walking all of the widget's children,
// and rebuilds the region its children cover whenever one of them moves,
// resizes, shows or hides. With every component a direct child of the
// canvas, each mouse move of a drag would cost a walk over the whole
// design. On a canvas that takes layers, the components are grouped, in
// the order they are made, into layers of at most `Capacity`; each layer
// covers just the area of its components (with a margin), so a repaint
// walks the layers and the components of the few layers it touches.
//
// A layer changes nothing that can be seen: it paints nothing itself, the
// mouse, the wheel and the focus pass through it to the canvas, and since
// layers follow one another in the order the components were made, a
// later component still lies above an earlier one. A component in a layer
// keeps its place in canvas pixels (Left, Top); its widget position is
// relative to the layer (see `canvasPosition`). A layer whose last
// component is freed goes away; new components start a new one.
#include <QPointer>
#include <QWidget>

namespace components {

class ComponentLayer : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Capacity = 64;
    // The room added around the components when a layer grows, so that
    // a drag does not resize the layer at every mouse move.
    static constexpr int Margin = 64;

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

    // Grows the layer of `component` (when it has one) so that it covers the
    // component; the other components keep their place on the canvas.
    static void contain(QWidget* component);

protected:
    void childEvent(QChildEvent* event) override;

private:
    class Registry;
    explicit ComponentLayer(QWidget* canvas, Registry* registry);
    void grow(const QRect& needed);

    QPointer<Registry> m_registry;
    int m_members = 0;
    bool m_retired = false;
};

} // namespace components
