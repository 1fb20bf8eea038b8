#pragma once
// imgBorder: a transparent element over the whole component that forwards
// the mouse to the component's own MouseDown, MouseMove and MouseUp, with X
// and Y in twips.
#include <QWidget>

namespace components {

class DesignComponent;

class MouseSurface : public QWidget
{
    Q_OBJECT
public:
    explicit MouseSurface(DesignComponent* owner);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DesignComponent* m_owner;
};

} // namespace components
