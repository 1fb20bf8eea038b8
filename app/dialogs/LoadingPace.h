#pragma once
// When the loading window shows a progress step. Painting the window and
// letting the event loop run costs far more than reading a line, and a
// window that opens and closes again within a few milliseconds tells the
// user nothing. So a step is shown only once the load has gone on for an
// interval since it started or since the last shown step; the last step is
// shown too once the window has shown anything. A long load thus shows its
// progress and lets the program's windows repaint several times a second,
// while a short one shows nothing and never waits for the event loop.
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

    // A load starts now; nothing of it is shown yet.
    void restart();
    // Whether a step is shown; a shown step starts the next interval.
    bool showStep(bool last);

    static std::int64_t monotonicMs();

private:
    Clock m_clock;
    std::int64_t m_lastShown = 0;
    bool m_anyShown = false;
};

} // namespace app
