#include "app/dialogs/LoadingPace.h"

#include <chrono>

namespace app {

LoadingPace::LoadingPace() : m_clock(&LoadingPace::monotonicMs) {}

bool LoadingPace::showStep(bool last)
{
    const std::int64_t now = m_clock();
    if (m_started && !last && now - m_lastShown < IntervalMs)
        return false;
    m_started = true;
    m_lastShown = now;
    return true;
}

std::int64_t LoadingPace::monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace app
