/*
 * Implements an owner-drawn scroll bar whose geometry is recomputed from its length and 16-bit
 * range on each Refresh, which repaints the surface and records where the thumb was drawn. Setters
 * store and clamp state and redraw without raising Scroll; user actions (arrow presses, repeat
 * ticks, thumb drags, track pages, wheel notches) end in changeValue, which stores the value,
 * raises Scroll and redraws. The press handler relies on the thumb position left by the last
 * Refresh. An auto-repeat timer keeps stepping while an arrow is held, shortening its interval
 * each tick until release.
 */
#include "controls/ScrollBar.h"

#include "controls/ControlBitmaps.h"
#include "platform/RuntimeError.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>
#include <QPalette>

namespace vantrel {

namespace {
// Direction tags kept in m_repeatDirection; arrowStep treats anything other than Up as a step
// towards Maximum.
const QString Up = QStringLiteral("up");
const QString Down = QStringLiteral("down");
} // namespace

ScrollBar::ScrollBar(Orientation orientation, QWidget* parent)
    : platform::SurfaceWidget(parent), m_orientation(orientation)
{
    ensureControlBitmaps();
    setMouseTracking(true);
    // Presses on the bar do not take the keyboard from the widget that has it.
    setFocusPolicy(Qt::NoFocus);
    if (m_orientation == Orientation::Vertical)
        setFixedWidth(Thickness);
    else
        setFixedHeight(Thickness);
    // A timer is installed at once, so m_timer is never null for the handlers; setRepeatTimer can
    // swap it later.
    setRepeatTimer(ControlTimer::createSystemTimer());
}

void ScrollBar::setRepeatTimer(std::unique_ptr<ControlTimer> timer)
{
    m_timer = std::move(timer);
    m_timer->onTick([this] { platform::guarded([this] { onRepeatTick(); }); });
    resetRepeatTimer();
}

void ScrollBar::resetRepeatTimer()
{
    m_timer->setEnabled(false);
    m_timer->setInterval(InitialRepeatInterval);
    // Tag "0" makes the first tick after a press a pause only, so repeating starts one interval
    // after the press's own step.
    m_timer->setTag(QStringLiteral("0"));
}

int ScrollBar::length() const { return m_orientation == Orientation::Vertical ? height() : width(); }

double ScrollBar::step() const
{
    // 41 pixels are the two 20-pixel arrows plus one; e.g. L = 141 with range 0..9 gives 100 / 10
    // = 10 pixels per unit. The setters keep Minimum <= Maximum, so the divisor is at least 1.
    return double(length() - 41) / (int(m_maximum) - int(m_minimum) + 1);
}

bool ScrollBar::thumbShortened() const
{
    // Shortened only when the track could hold a MinimumThumb thumb: L = 141 with range 0..19
    // gives step 5 < 10 and track 100 >= 10.
    return step() < MinimumThumb && length() - 41 >= MinimumThumb;
}

double ScrollBar::thumbLength() const { return thumbShortened() ? MinimumThumb : step(); }

double ScrollBar::travel() const
{
    if (!thumbShortened())
        return step();
    const int units = int(m_maximum) - int(m_minimum);
    // The shortened thumb's free room is spread over Maximum - Minimum units: L = 141, range 0..19
    // gives (100 - 10) / 19 ≈ 4.74, so Value 19 draws the thumb from 110 to 120, the track's end.
    return units > 0 ? double(length() - 41 - MinimumThumb) / units : 0.0;
}

QString ScrollBar::decreasingBitmap(bool hover) const
{
    const QString name = m_orientation == Orientation::Vertical ? QStringLiteral("up") : QStringLiteral("left");
    return hover ? name + QStringLiteral("_s") : name;
}

QString ScrollBar::increasingBitmap(bool hover) const
{
    const QString name = m_orientation == Orientation::Vertical ? QStringLiteral("down") : QStringLiteral("right");
    return hover ? name + QStringLiteral("_s") : name;
}

QColor ScrollBar::backgroundColour() const
{
    return m_orientation == Orientation::Vertical ? QColor(Qt::white) : palette().color(QPalette::Window);
}

double ScrollBar::along(const QPointF& p) const { return m_orientation == Orientation::Vertical ? p.y() : p.x(); }
double ScrollBar::across(const QPointF& p) const { return m_orientation == Orientation::Vertical ? p.x() : p.y(); }

bool ScrollBar::inDecreasingBand(double a) const { return a >= 0 && a <= 19; }
// The band starts one pixel after the bitmap's origin at L - 20; on a bar of 38 pixels or less the
// two bands overlap.
bool ScrollBar::inIncreasingBand(double a) const { return a >= length() - 19 && a <= length(); }

void ScrollBar::drawDecreasingArrow(bool hover) { surface().drawBitmap(decreasingBitmap(hover), 0, 0); }

void ScrollBar::drawIncreasingArrow(bool hover)
{
    const int end = length() - 20;
    if (m_orientation == Orientation::Vertical)
        surface().drawBitmap(increasingBitmap(hover), 0, end);
    else
        surface().drawBitmap(increasingBitmap(hover), end, 0);
}

void ScrollBar::drawArrows(bool hoverDecreasing, bool hoverIncreasing)
{
    drawDecreasingArrow(hoverDecreasing);
    drawIncreasingArrow(hoverIncreasing);
}

void ScrollBar::drawBorder() { surface().box(0, 0, width() - 1, height() - 1, frameColour(), false); }

void ScrollBar::Refresh()
{
    syncSurfaceSize();
    auto& s = surface();
    s.setBackground(backgroundColour());
    s.clear();
    drawArrows(false, false);
    drawBorder();
    // 0..0 is the untouched initial range; it becomes 0..1 so step divides the track over two
    // units.
    if (m_maximum == 0 && m_minimum == 0) {
        m_maximum = 1;
        m_value = 0;
    }
    if (m_enabled) {
        const double st = thumbLength();
        // T starts just after the 20-pixel decreasing arrow: L = 141, range 0..9, Value 3 gives T
        // = 3 * 10 + 20 = 50, thumb 50..60.
        const double t = (int(m_value) - int(m_minimum)) * travel() + 20;
        const bool vertical = m_orientation == Orientation::Vertical;
        const double x1 = vertical ? 1 : t, y1 = vertical ? t : 1;
        const double x2 = vertical ? 18 : t + st, y2 = vertical ? t + st : 18;
        if (m_dragging)
            s.box(x1, y1, x2, y2, highlightColour(), true);
        s.box(x1, y1, x2, y2, frameColour(), false);
        // press compares pointer positions with this stored value until the next Refresh; a
        // disabled bar keeps its old value.
        m_thumbPos = float(t);
    }
    update();
}

void ScrollBar::setMaximum(qint16 value)
{
    m_maximum = value;
    // Keeps Minimum <= Maximum, which step's divisor relies on; Value is not clamped here.
    if (m_maximum < m_minimum)
        m_minimum = m_maximum;
    Refresh();
}

void ScrollBar::setMinimum(qint16 value)
{
    m_minimum = value;
    if (m_minimum > m_maximum)
        m_maximum = m_minimum;
    Refresh();
}

void ScrollBar::setValue(qint16 value)
{
    m_value = value;
    if (m_value < m_minimum)
        m_value = m_minimum;
    if (m_value > m_maximum)
        m_value = m_maximum;
    Refresh();
}

void ScrollBar::setEnabled(bool enabled)
{
    m_enabled = enabled;
    Refresh();
}

// Zero or negative values become 1 so a track press always moves; nothing drawn depends on it, so
// no redraw.
void ScrollBar::setLargeChange(qint16 value) { m_largeChange = qMax<qint16>(1, value); }

bool ScrollBar::stepBy(int units)
{
    if (!m_enabled || units == 0)
        return false;
    // Clamped in int, so a large units value cannot wrap a qint16 first; a step at the end leaves
    // the value equal and returns false without Scroll.
    const int value = qBound(int(m_minimum), int(m_value) + units, int(m_maximum));
    if (value == m_value)
        return false;
    changeValue(value);
    return true;
}

bool ScrollBar::wheel(int angleDelta, int unitsPerNotch)
{
    if (!m_enabled)
        return false;
    // A change of direction drops what was left of the other one.
    if ((m_wheelRest < 0 && angleDelta > 0) || (m_wheelRest > 0 && angleDelta < 0))
        m_wheelRest = 0;
    m_wheelRest += angleDelta;
    // Integer division truncates toward zero, so the rest keeps the turn's sign: 180 gives one
    // notch and keeps 60, and a later 60 makes another notch.
    const int notches = m_wheelRest / WheelNotch;
    m_wheelRest -= notches * WheelNotch;
    // Positive angles, away from the user, step towards Minimum, hence the minus.
    return stepBy(-notches * unitsPerNotch);
}

void ScrollBar::changeValue(int value)
{
    m_value = qint16(value);
    // Scroll hands out a reference to m_value itself, so a slot may change the value before the
    // redraw uses it.
    emit Scroll(m_value);
    Refresh();
}

bool ScrollBar::arrowStep(const QString& direction)
{
    if (direction == Up) {
        if (m_value <= m_minimum)
            return false;
        changeValue(m_value - 1);
    } else {
        if (m_value >= m_maximum)
            return false;
        changeValue(m_value + 1);
    }
    return true;
}

void ScrollBar::resizeEvent(QResizeEvent* event)
{
    platform::SurfaceWidget::resizeEvent(event);
    // The geometry depends on the length, so each resize redraws the thumb in its new place.
    platform::guarded([this] { Refresh(); });
}

void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Accepted even when ignored, so a press on the bar never reaches its parent.
    if (event->button() != Qt::LeftButton || !m_enabled)
        return;
    const QPointF pos = event->position();
    platform::guarded([&] { press(pos); });
}

// The second press of a fast double click arrives as the double click
// alone: it counts as a press of its own.
void ScrollBar::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ScrollBar::press(const QPointF& pos)
{
    const double a = along(pos), c = across(pos);
    // An arrow at the end of the range takes no step; the press then goes
    // on to the next test (the other arrow where the bands overlap on a
    // very short bar, then the thumb).
    for (const QString& direction : {Up, Down}) {
        const bool inBand = direction == Up ? inDecreasingBand(a) : inIncreasingBand(a);
        if (inBand && arrowStep(direction)) {
            // The first arrow that steps starts auto-repeat in its direction; the timer runs until
            // a tick finds m_repeatActive cleared by the release.
            m_repeatActive = true;
            m_repeatDirection = direction;
            m_timer->setEnabled(true);
            return;
        }
    }
    // Any press inside either arrow band ends here, whether or not a step was taken.
    if (inDecreasingBand(a) || inIncreasingBand(a))
        return;
    // Tested against the thumb position from the last Refresh; a press along the thumb but outside
    // the 1..18 cross band is dropped.
    if (a >= m_thumbPos && a <= m_thumbPos + thumbLength()) {
        if (c >= 1 && c <= 18) {
            m_dragging = true;
            m_dragOrigin = float(a);
            m_dragValue = m_value;
            Refresh();
        }
        return;
    }
    // The track before or after the thumb: one page.
    stepBy(a < m_thumbPos ? -int(m_largeChange) : int(m_largeChange));
}

void ScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_enabled)
        return;
    const double a = along(event->position());
    const Qt::MouseButtons buttons = event->buttons();
    platform::guarded([&] {
        if (!m_dragging) {
            // The hover look: only the arrow under the pointer changes; away
            // from both, both go back to their plain look.
            syncSurfaceSize();
            if (inDecreasingBand(a))
                drawDecreasingArrow(true);
            else if (inIncreasingBand(a))
                drawIncreasingArrow(true);
            else
                drawArrows(false, false);
            drawBorder();
            update();
            return;
        }
        // Only the left button alone moves the value; with other buttons the drag waits for
        // release.
        if (buttons != Qt::LeftButton)
            return;
        if (thumbShortened()) {
            // The value follows the pointer's travel since the press.
            const double tr = travel();
            // Travel 4.74 and a pointer 20 pixels past the press give round(4.22) = 4 units above
            // the value at the press.
            const int moved = tr > 0 ? int(std::lround((a - m_dragOrigin) / tr)) : 0;
            const int value = qBound(int(m_minimum), int(m_dragValue) + moved, int(m_maximum));
            if (value != m_value)
                changeValue(value);
            return;
        }
        const double st = step();
        const double d = a - m_dragOrigin;
        // One unit per step pixels of pointer travel; the origin moves by step, so with step 10 a
        // pointer 25 past the origin gives one unit now and one more on the next move.
        if (d >= st) {
            changeValue(qMin(int(m_value) + 1, int(m_maximum)));
            m_dragOrigin = float(m_dragOrigin + st);
        } else if (d <= -st) {
            changeValue(qMax(int(m_value) - 1, int(m_minimum)));
            m_dragOrigin = float(m_dragOrigin - st);
        }
    });
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // The release ends both drag and repeat; the running timer resets itself on its next tick.
    m_dragging = false;
    m_repeatActive = false;
    platform::guarded([this] { Refresh(); });
}

void ScrollBar::wheelEvent(QWheelEvent* event)
{
    // The bar scrolls along itself whichever way the wheel turns.
    // A disabled bar leaves the wheel to the widget below it.
    if (!m_enabled) {
        event->ignore();
        return;
    }
    const QPoint delta = event->angleDelta();
    // A horizontal bar takes the sideways wheel, or the ordinary wheel when there is none.
    const int angle = m_orientation == Orientation::Vertical ? delta.y() : (delta.x() != 0 ? delta.x() : delta.y());
    event->accept();
    platform::guarded([&] { wheel(angle, 1); });
}

void ScrollBar::onRepeatTick()
{
    // The first tick after a press only marks the tag, a pause of InitialRepeatInterval before
    // repeating starts.
    if (m_timer->tag() == QStringLiteral("0")) {
        m_timer->setTag(QStringLiteral("1"));
        return;
    }
    if (m_repeatActive) {
        arrowStep(m_repeatDirection);
        // Each repeat shortens the interval by 50 while it is above 50: 300, 250 and so on down to
        // 50.
        if (m_timer->interval() > RepeatIntervalDecrement)
            m_timer->setInterval(m_timer->interval() - RepeatIntervalDecrement);
        return;
    }
    // After release the next tick stops the timer and restores its first interval and tag.
    resetRepeatTimer();
}

} // namespace vantrel
