#pragma once
// The loading window's yield: pending events (but no user input) are handled
// in passes of the event loop, up to a bound, and the yield stops at the
// first pass that finds nothing to do; the passes after it would handle
// nothing.
#include <functional>

namespace app {

class LoadingYield
{
public:
    // One pass; true when it handled something.
    using Pass = std::function<bool()>;

    static constexpr int MaxPasses = 1000;

    LoadingYield();
    explicit LoadingYield(Pass pass) : m_pass(std::move(pass)) {}

    // Runs the passes; returns how many ran.
    int run() const;

    // One pass of the application's event loop without user input.
    static bool eventLoopPass();

private:
    Pass m_pass;
};

} // namespace app
