/*
 * Repeats a pass until one handles nothing or MaxPasses have run. The default pass has the current
 * thread's event dispatcher process pending events once, leaving out user input.
 */
#include "app/dialogs/LoadingYield.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace app {

LoadingYield::LoadingYield() : m_pass(&LoadingYield::eventLoopPass) {}

int LoadingYield::run() const
{
    int passes = 0;
    while (passes < MaxPasses) {
        ++passes;
        if (!m_pass())
            break;
    }
    return passes;
}

bool LoadingYield::eventLoopPass()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // With no dispatcher the pass reports nothing handled, so run() stops after one pass and
    // returns 1.
    if (!dispatcher)
        return false;
    return dispatcher->processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace app
