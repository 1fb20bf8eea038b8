#pragma once
// The main window's layout as numbers: from the inner size of the window
// (SW x SH) and the designed window's size it computes the place of every
// child, the ranges of the two scroll bars and where the canvas stands.
// The window applies the result; nothing here touches a widget.
//
// The viewport is W x H = (SW - 370) x (SH - 40) with a visible part of
// (W - 20) x (H - 20). Per direction: a canvas larger than the visible part
// scrolls, in steps of 8 pixels, with Maximum = excess / 8 + 1 and its edge
// back at 0; otherwise it is centred and the bar disabled. Maximum and the
// centred position are rounded to the nearest integer, a half to the even
// neighbour (an excess of 12 gives 2.5 and so 2, one of 4 gives 1.5 and so 2).
//
// Below the window's minimum inner size (390 x 60) some sizes come out
// negative; widths and heights are then given as 0 and nothing fails.
#include <QPoint>
#include <QRect>
#include <cstdint>

namespace app {

struct ScrollFit
{
    bool scrolls = false;     // the bar is enabled, Value 0, the canvas edge at 0
    int16_t maximum = 0;      // only meaningful when scrolls
    int canvasOffset = 0;     // the canvas's top (or left) edge
};

class LayoutCalculation
{
public:
    LayoutCalculation(int innerWidth, int innerHeight, int16_t windowWidth, int16_t windowHeight);

    static constexpr int ScrollStep = 8;
    static constexpr int StatusBarHeight = 20;
    static constexpr int FixedPanelsWidth = 200;   // panels 2 and 3 together

    // In the inner area.
    QRect imgHeaderComponents() const { return {0, 0, 150, 20}; }
    QRect imgHeaderDesign() const { return {150, 0, 220, 20}; }
    QRect imgHeaderProperties() const;
    QRect tbComponents() const;
    QRect picBox() const;
    QRect plProperties() const;
    QRect stbStatus() const;
    int statusPanel1Width() const;
    // In the viewport picBox.
    QRect vScroll() const;
    QRect hScroll() const;
    QRect picDummy() const;
    QRect picContainer() const;      // place and size of the canvas
    // The grey outline drawn on picBox, corners inclusive.
    QRect viewportOutline() const { return QRect(QPoint(0, 0), QPoint(m_w - 1, m_h - 1)); }

    const ScrollFit& vertical() const { return m_vertical; }
    const ScrollFit& horizontal() const { return m_horizontal; }

    int viewportWidth() const { return m_w; }     // W (may be negative)
    int viewportHeight() const { return m_h; }    // H (may be negative)

    // The canvas edge for a scroll value: -8 x value, kept in the 16-bit range.
    static int scrolledOffset(int value);

private:
    static ScrollFit fit(int visible, int designed);

    int m_sw, m_sh;
    int16_t m_windowWidth, m_windowHeight;
    int m_w, m_h;
    ScrollFit m_vertical, m_horizontal;
};

} // namespace app
