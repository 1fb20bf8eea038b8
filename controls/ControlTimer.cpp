/*
 * Gives ControlTimer its tick dispatch and a system implementation wrapping a QTimer, whose
 * timeout runs the handler set through onTick.
 */
#include "controls/ControlTimer.h"

#include <QTimer>

namespace vantrel {

ControlTimer::~ControlTimer() = default;

void ControlTimer::tick()
{
    // A timer without a handler ticks without effect.
    if (m_handler)
        m_handler();
}

namespace {

class SystemTimer : public ControlTimer
{
public:
    SystemTimer()
    {
        // A precise timer keeps millisecond accuracy instead of letting Qt coarsen the interval.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    void setEnabled(bool enabled) override
    {
        // Only a stopped timer is started, so enabling a running one leaves its current count
        // alone, as the shared rules require.
        if (enabled && !m_timer.isActive())
            m_timer.start();
        else if (!enabled)
            m_timer.stop();
    }
    bool enabled() const override { return m_timer.isActive(); }
    // QTimer restarts a running timer on a new interval, as the rules ask.
    void setInterval(int milliseconds) override { m_timer.setInterval(milliseconds); }
    int interval() const override { return m_timer.interval(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<ControlTimer> ControlTimer::createSystemTimer() { return std::make_unique<SystemTimer>(); }

} // namespace vantrel
