/*
 * Turns the main window's inner size and the designed window's size into child rectangles and
 * scroll settings. The constructor derives the viewport size and both ScrollFit values once, and
 * every getter reads only those stored members.
 */
#include "app/window/LayoutCalculation.h"

#include "platform/Rounding.h"

#include <algorithm>

namespace app {

namespace {
// A size given to a widget: never below 0.
int extent(int v) { return std::max(v, 0); }

int16_t clamp16(double v)
{
    return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}
} // namespace

// 370 is the toolbox's 150 plus the property grid's 220, and 40 is the header row's 20 plus the
// status bar's 20; an inner size of 800 x 600 gives a viewport of 430 x 560.
LayoutCalculation::LayoutCalculation(int innerWidth, int innerHeight, int16_t windowWidth, int16_t windowHeight)
    : m_sw(innerWidth), m_sh(innerHeight), m_windowWidth(windowWidth), m_windowHeight(windowHeight),
      m_w(innerWidth - 370), m_h(innerHeight - 40)
{
    // The 20 taken off is the other bar's thickness: the horizontal bar takes height from the
    // visible part, the vertical one width.
    m_vertical = fit(m_h - 20, m_windowHeight);
    m_horizontal = fit(m_w - 20, m_windowWidth);
}

ScrollFit LayoutCalculation::fit(int visible, int designed)
{
    ScrollFit f;
    if (visible < designed) {
        f.scrolls = true;
        f.maximum = clamp16(platform::roundHalfEven(double(designed - visible) / ScrollStep + 1));
        f.canvasOffset = 0;
    } else {
        // With 410 visible and 300 designed, the canvas stands at 55.
        f.canvasOffset = static_cast<int>(platform::roundHalfEven(double(visible - designed) / 2));
    }
    return f;
}

QRect LayoutCalculation::imgHeaderProperties() const { return {m_sw - 220, 0, 220, 20}; }
QRect LayoutCalculation::tbComponents() const { return {0, 20, 150, extent(m_sh - 40)}; }
QRect LayoutCalculation::picBox() const { return {150, 20, extent(m_w), extent(m_h)}; }
QRect LayoutCalculation::plProperties() const { return {m_sw - 220, 20, 220, extent(m_sh - 40)}; }
QRect LayoutCalculation::stbStatus() const
{
    return {0, m_sh - StatusBarHeight, extent(m_sw), StatusBarHeight};
}
int LayoutCalculation::statusPanel1Width() const { return extent(m_sw) - FixedPanelsWidth; }

QRect LayoutCalculation::vScroll() const { return {m_w - 20, 0, 20, extent(m_h - 20)}; }
QRect LayoutCalculation::hScroll() const { return {0, m_h - 20, extent(m_w - 20), 20}; }
QRect LayoutCalculation::picDummy() const { return {m_w - 20, m_h - 20, 20, 20}; }
QRect LayoutCalculation::picContainer() const
{
    return {m_horizontal.canvasOffset, m_vertical.canvasOffset, extent(m_windowWidth), extent(m_windowHeight)};
}

int LayoutCalculation::scrolledOffset(int value)
{
    // A value of 5 puts the canvas edge at -40.
    return std::clamp(-ScrollStep * value, -32768, 32767);
}

} // namespace app
