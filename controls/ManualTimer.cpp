#include "controls/ManualTimer.h"

#include <QtGlobal>

namespace vantrel {

void ManualTimer::setEnabled(bool enabled)
{
    if (enabled && !m_enabled)
        m_due = m_now + m_interval;
    m_enabled = enabled;
}

void ManualTimer::setInterval(int milliseconds)
{
    m_interval = milliseconds;
    m_due = m_now + m_interval;
}

void ManualTimer::advance(int milliseconds) { advanceTo(m_now + milliseconds); }

void ManualTimer::advanceTo(qint64 time)
{
    // A timer with no interval does not tick (as a system timer of 0 ms
    // would spin, tests would never end).
    while (m_enabled && m_interval > 0 && m_due <= time) {
        m_now = m_due;
        m_due = m_now + m_interval;
        ++m_ticks;
        tick();
    }
    m_now = qMax(m_now, time);
}

} // namespace vantrel
