#pragma once
// When the loading window shows a progress step. Repainting the bar and
// letting the event loop run costs far more than reading a line, so a step
// is shown only when the window has something worth showing: the first
// step of a load, the last one, and any step that comes at least an
// interval after the last shown one. A long load thus moves the bar and
// lets the program's windows repaint several times a second, while a short
// one shows its start and its end and little else.
#include <cstdint>
#include <functional>

namespace app {

class LoadingPace
{
public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<std::int64_t()>;

    static constexpr std::int64_t IntervalMs = 40;

    // On the process's monotonic clock.
    LoadingPace();
    explicit LoadingPace(Clock clock) : m_clock(std::move(clock)) {}

    // A new load: its next step is its first.
    void restart() { m_started = false; }
    // Whether a step is shown; a shown step starts the next interval.
    bool showStep(bool last);

    static std::int64_t monotonicMs();

private:
    Clock m_clock;
    bool m_started = false;
    std::int64_t m_lastShown = 0;
};

} // namespace app
