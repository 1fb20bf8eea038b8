#pragma once
// A ControlTimer on a clock of its own that only moves when advance() is
// called: for tests of timed behaviour (auto-repeat) without wall time.
#include "controls/ControlTimer.h"

namespace vantrel {

class VANTREL_EXPORT ManualTimer : public ControlTimer
{
public:
    void setEnabled(bool enabled) override;
    bool enabled() const override { return m_enabled; }
    void setInterval(int milliseconds) override;
    int interval() const override { return m_interval; }

    // Moves the clock forward, running every tick that falls due on the way
    // (at its own moment, so a handler that changes the interval or stops
    // the timer takes effect for the following ticks).
    void advance(int milliseconds);
    // Moves the clock to an absolute time (no-op when already past it).
    void advanceTo(qint64 time);
    qint64 now() const { return m_now; }
    // Number of ticks run so far.
    int ticks() const { return m_ticks; }

private:
    bool m_enabled = false;
    int m_interval = 0;
    qint64 m_now = 0;
    qint64 m_due = 0;
    int m_ticks = 0;
};

} // namespace vantrel
