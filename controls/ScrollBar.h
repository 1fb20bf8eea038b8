#pragma once
// The owner-drawn scroll bar behind ctlScrollV and ctlScrollH: a 16-bit
// range and value, two arrow bitmaps, a border and a thumb. Arrow presses
// step the value with auto-repeat, a thumb drag steps it by one per thumb
// length of travel, and every user step is reported through Scroll.
//
// All rules are written for the vertical bar; the horizontal one is the same
// turned by a quarter turn ("along" is y or x, "across" is x or y).
//
// Geometry, L being the length in pixels:
// - thickness fixed at 20 pixels;
// - decreasing arrow at 0, its hit band 0 <= along <= 19;
// - increasing arrow at L - 20, its hit band L - 19 <= along <= L
//   (the decreasing band is tested first where they overlap);
// - step = (L - 41) / (Maximum - Minimum + 1), the thumb's length and its
//   travel per unit of value;
// - thumb from (1, T) to (18, T + step), T = (Value - Minimum) * step + 20.
//   A thumb shorter than MinimumThumb pixels is drawn MinimumThumb long; it
//   then travels (L - 41 - MinimumThumb) / (Maximum - Minimum) per unit, and
//   a drag sets the value from the pointer's travel since the press.
//
// A press in the track before or after the thumb pages by LargeChange (1
// until the host sets it). A double click counts as a second press. The
// wheel steps the value as the user would, by whole notches.
//
// The bar is disabled at creation: it then draws no thumb and ignores the
// mouse. Enabled is the bar's own flag; the Qt widget itself stays enabled,
// so presses on a disabled bar are not passed on to its parent.
#include "controls/ControlTimer.h"
#include "controls/HostedControl.h"
#include "controls/VantrelExport.h"
#include "platform/SurfaceWidget.h"

#include <memory>

namespace vantrel {

class VANTREL_EXPORT ScrollBar : public platform::SurfaceWidget, public HostedControl
{
    Q_OBJECT
public:
    enum class Orientation { Vertical, Horizontal };

    static constexpr int Thickness = 20;
    static constexpr int InitialRepeatInterval = 300;
    static constexpr int RepeatIntervalDecrement = 50;
    // The shortest thumb that can still be grabbed, in pixels.
    static constexpr int MinimumThumb = 10;
    // The wheel's angle of one notch.
    static constexpr int WheelNotch = 120;

    // Clears and draws arrows, border and, while Enabled, the thumb. A bar
    // whose range is still 0..0 gets the range 0..1 and Value 0 here.
    void Refresh();

    qint16 Maximum() const { return m_maximum; }
    qint16 Minimum() const { return m_minimum; }
    qint16 Value() const { return m_value; }
    bool Enabled() const { return m_enabled; }

    // Stores the maximum; a minimum above it follows it down. Value stays
    // as it is, even outside the range. Redraws; raises nothing.
    void setMaximum(qint16 value);
    // Stores the minimum; a maximum below it follows it up. Value stays.
    void setMinimum(qint16 value);
    // Stores the value clamped into Minimum..Maximum. Redraws; raises nothing.
    void setValue(qint16 value);
    // The bar's own Enabled flag (not QWidget's). Redraws.
    void setEnabled(bool enabled);
    // The step of a press in the track beside the thumb (at least 1).
    qint16 LargeChange() const { return m_largeChange; }
    void setLargeChange(qint16 value);

    // A user step by `units` (negative: towards Minimum), kept in the range.
    // Raises Scroll and redraws when the value changed; nothing while the
    // bar is disabled. Returns whether the value changed.
    bool stepBy(int units);
    // The wheel turned by `angleDelta` (120 per notch, positive away from
    // the user): steps `unitsPerNotch` towards Minimum per notch away from
    // the user. Parts of a notch are kept until they add up to a whole one.
    bool wheel(int angleDelta, int unitsPerNotch);

    Orientation orientation() const { return m_orientation; }
    // The length along the bar in pixels.
    int length() const;
    // The current thumb length (floating point; <= 0 on a bar shorter
    // than 41 pixels).
    double step() const;
    // The thumb as drawn: its length (step, but at least MinimumThumb while
    // the track is long enough) and its travel per unit of value.
    double thumbLength() const;
    double travel() const;
    // Leading edge of the thumb as last drawn.
    float ThumbPos() const { return m_thumbPos; }
    bool Dragging() const { return m_dragging; }
    float DragOrigin() const { return m_dragOrigin; }
    // "up" while the decreasing arrow is held, "down" for the increasing one.
    const QString& RepeatDirection() const { return m_repeatDirection; }
    bool RepeatActive() const { return m_repeatActive; }

    // Replaces the auto-repeat timer (tests put a ManualTimer here).
    void setRepeatTimer(std::unique_ptr<ControlTimer> timer);

signals:
    // A user step (arrow press, repeat tick, thumb drag) has changed Value.
    // pValue is the bar's Value itself. Raised before the redraw; the setters
    // never raise it.
    void Scroll(qint16& pValue);

protected:
    ScrollBar(Orientation orientation, QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QString decreasingBitmap(bool hover) const;
    QString increasingBitmap(bool hover) const;
    QColor backgroundColour() const;
    double along(const QPointF& p) const;
    double across(const QPointF& p) const;
    bool thumbShortened() const;
    bool inDecreasingBand(double a) const;
    bool inIncreasingBand(double a) const;

    void drawDecreasingArrow(bool hover);
    void drawIncreasingArrow(bool hover);
    void drawArrows(bool hoverDecreasing, bool hoverIncreasing);
    void drawBorder();
    // One arrow step in the given direction ("up" or "down"); false at the end.
    bool arrowStep(const QString& direction);
    // Stores a user step's value, raises Scroll and redraws.
    void changeValue(int value);
    void press(const QPointF& pos);
    void onRepeatTick();
    void resetRepeatTimer();

    const Orientation m_orientation;
    qint16 m_maximum = 0;
    qint16 m_minimum = 0;
    qint16 m_value = 0;
    bool m_enabled = false;
    float m_thumbPos = 0;
    bool m_dragging = false;
    float m_dragOrigin = 0;
    qint16 m_dragValue = 0;       // Value at the press on a shortened thumb
    qint16 m_largeChange = 1;
    int m_wheelRest = 0;          // angle of a part notch not yet stepped
    QString m_repeatDirection;
    bool m_repeatActive = false;
    std::unique_ptr<ControlTimer> m_timer;
};

} // namespace vantrel
