#pragma once
// The timer child of a control: an interval in milliseconds, an Enabled
// switch and a Tag text, calling its tick handler on the user-interface
// thread. Controls take it through this interface so that tests can drive
// the ticks without waiting for wall time (see ManualTimer).
//
// Rules shared by every implementation:
// - Enabling a stopped timer starts counting one interval from now;
//   enabling a running one changes nothing.
// - Changing the interval of a running timer starts counting the new
//   interval from now (a change inside the tick handler thus sets the
//   distance to the next tick).
#include "controls/VantrelExport.h"

#include <QString>
#include <functional>
#include <memory>

namespace vantrel {

class VANTREL_EXPORT ControlTimer
{
public:
    virtual ~ControlTimer();

    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;

    void setTag(const QString& tag) { m_tag = tag; }
    const QString& tag() const { return m_tag; }

    // The handler run on every tick.
    void onTick(std::function<void()> handler) { m_handler = std::move(handler); }

    // A timer running on Qt's event loop.
    static std::unique_ptr<ControlTimer> createSystemTimer();

protected:
    void tick();

private:
    QString m_tag;
    std::function<void()> m_handler;
};

} // namespace vantrel
