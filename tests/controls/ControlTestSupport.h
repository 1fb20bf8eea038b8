#pragma once
// Helpers of the control tests: real mouse events that QTest does not send
// on its own, surface colours and a recording error sink.
#include "platform/RuntimeError.h"
#include "platform/SurfaceWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <vector>

namespace controltest {

const QColor White(255, 255, 255);
const QColor Frame(200, 200, 200);
const QColor Highlight(220, 220, 220);

// A pointer movement with no button held (QTest moves the system cursor
// instead, which the offscreen platform does not turn into events).
inline void hover(QWidget* widget, QPoint pos)
{
    QMouseEvent me(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier,
                   QPointingDevice::primaryPointingDevice());
    QApplication::sendEvent(widget, &me);
}

inline QColor colourAt(const platform::SurfaceWidget& w, int x, int y) { return w.surface().pixel(x, y); }

// Collects what reaches the error sink while it lives.
class RecordingSink
{
public:
    RecordingSink()
    {
        platform::setErrorSink([this](const platform::RuntimeError& e) {
            numbers.push_back(e.number());
            descriptions << e.description();
        });
    }
    ~RecordingSink() { platform::setErrorSink({}); }
    std::vector<int> numbers;
    QStringList descriptions;
};

} // namespace controltest
