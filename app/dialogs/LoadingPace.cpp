/*
 * Paces progress display by comparing the clock with the time of the last shown step. restart sets
 * that time to now. showStep lets a step through after IntervalMs, or lets the last step through
 * at once when an earlier step was shown.
 */
#include "app/dialogs/LoadingPace.h"

#include <chrono>

namespace app {

LoadingPace::LoadingPace() : m_clock(&LoadingPace::monotonicMs) {}

void LoadingPace::restart()
{
    m_lastShown = m_clock();
    m_anyShown = false;
}

bool LoadingPace::showStep(bool last)
{
    const std::int64_t now = m_clock();
    if (now - m_lastShown < IntervalMs && !(last && m_anyShown))
        return false;
    m_anyShown = true;
    m_lastShown = now;
    return true;
}

std::int64_t LoadingPace::monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace app
