#pragma once
// The mouse wheel over the canvas's viewport (canvas and components pass
// it on): it scrolls the canvas vertically, and horizontally with Shift
// held or for a sideways wheel, as the scroll bars would, six steps of 8
// pixels per notch. It also keeps the bars' page (a press in their track)
// at the viewport's visible size in steps.
#include <QObject>

class QWidget;

namespace vantrel {
class ScrollBar;
}

namespace app {

class CanvasWheel : public QObject
{
    Q_OBJECT
public:
    static constexpr int StepsPerNotch = 6;

    // Watches `viewport`; the bars are its vertical and horizontal ones.
    CanvasWheel(QWidget* viewport, vantrel::ScrollBar* vertical, vantrel::ScrollBar* horizontal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updatePages();

    QWidget* m_viewport;
    vantrel::ScrollBar* m_vertical;
    vantrel::ScrollBar* m_horizontal;
};

} // namespace app
