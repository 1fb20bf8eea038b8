#pragma once
// lResizer: the 15 x 15 pixel resize grip in the lower right corner of a
// component, black diagonal stripes in its lower right half on a
// transparent ground, with the diagonal sizing pointer.
#include <QWidget>

namespace components {

class DesignComponent;

class ResizeGrip : public QWidget
{
    Q_OBJECT
public:
    explicit ResizeGrip(DesignComponent* owner);
    static constexpr int Size = 15;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DesignComponent* m_owner;
};

} // namespace components
