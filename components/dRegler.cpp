#include "components/dRegler.h"

#include "components/RecordBuilder.h"
#include "components/SliderBitmaps.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace components {

namespace {

std::optional<int16_t> checkedInt16(double value)
{
    const double r = platform::roundHalfEven(value);
    if (!std::isfinite(r) || r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(r);
}

bool fitsInt32(int64_t v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// k: the thumb's offset from the start of the track, (length - 16) /
// (max - min) * (value - min), rounded to a 16-bit integer.
std::optional<int16_t> trackOffset(double length, int32_t min, int32_t max, int32_t value)
{
    const int64_t range = int64_t(max) - min;
    const int64_t along = int64_t(value) - min;
    if (range == 0 || !fitsInt32(range) || !fitsInt32(along))
        return std::nullopt;
    return checkedInt16((length - 16) / double(range) * double(along));
}

// k + 8 in 16-bit arithmetic.
std::optional<int16_t> shifted(std::optional<int16_t> k)
{
    if (!k || *k > std::numeric_limits<int16_t>::max() - 8)
        return std::nullopt;
    return static_cast<int16_t>(*k + 8);
}

} // namespace

dRegler::dRegler(QWidget* parent) : DesignComponent(parent)
{
    registerSliderBitmaps();
    // The grip's own rule is gripStep below; the offset is the shared one.
    setGripRule(GripRule{LongSideMin, ShortSideMin, GripRule::MoreThan, 15});
    addObjectNameProperty();
    addIntProperty(QStringLiteral("Max"), [this] { return m_max; }, [this](int32_t v) { setMax(v); }, false);
    addIntProperty(QStringLiteral("Min"), [this] { return m_min; }, [this](int32_t v) { setMin(v); }, false);
    addIntProperty(QStringLiteral("value"), [this] { return m_value; }, [this](int32_t v) { setValue(v); }, false);
    // In the order of the Java lines: changed, got focus, lost focus.
    addHandler(QStringLiteral("EventChanged"), QStringLiteral("Geaendert"), true);
    addFocusHandlers();
    declareOrder({"ObjectName", "Max", "Min", "value", "EventGotFocus", "EventLostFocus", "EventChanged"});
    surface().setBackground(Qt::white);
}

void dRegler::setMax(int32_t max)
{
    m_max = max;
    m_min = std::min(m_min, max);
    m_value = std::clamp(m_value, m_min, m_max);
    Refresh();
}

void dRegler::setMin(int32_t min)
{
    m_min = min;
    m_max = std::max(m_max, min);
    m_value = std::clamp(m_value, m_min, m_max);
    Refresh();
}

void dRegler::setValue(int32_t value)
{
    m_value = std::clamp(value, m_min, m_max);
    Refresh();
}

QString dRegler::CreateInitText(float x, float y) const
{
    using platform::intText;
    return constructionStart(x, y) + QStringLiteral(", ") + intText(m_value) + QStringLiteral(", ") +
           intText(m_min) + QStringLiteral(", ") + intText(m_max) + QStringLiteral(");") + CRLF +
           registrations();
}

QString dRegler::CreateKVIString(int32_t x, int32_t y) const
{
    return record(x, y)
        .number(m_min)
        .number(m_max)
        .number(m_value)
        .flags(handlerStates({"EventChanged", "EventGotFocus", "EventLostFocus"}))
        .build();
}

std::optional<int16_t> dRegler::thumbLeft(double width, int32_t min, int32_t max, int32_t value)
{
    const auto k8 = shifted(trackOffset(width, min, max, value));
    if (!k8)
        return std::nullopt;
    return checkedInt16(*k8 - 5.5);
}

std::optional<int16_t> dRegler::thumbTop(double height, int32_t min, int32_t max, int32_t value)
{
    const auto k8 = shifted(trackOffset(height, min, max, value));
    if (!k8)
        return std::nullopt;
    const auto m = checkedInt16(*k8 + 5.5);
    if (!m)
        return std::nullopt;
    return checkedInt16(height - *m);
}

void dRegler::handleResize()
{
    // The slider's limits come first; each change runs this handling again
    // at once, and the outer run then goes on with its own orientation.
    if (isHorizontal()) {
        if (Width() < LongSideMin)
            setWidth(LongSideMin);
        if (Height() < ShortSideMin)
            setHeight(ShortSideMin);
    } else {
        if (Height() < LongSideMin)
            setHeight(LongSideMin);
        if (Width() < ShortSideMin)
            setWidth(ShortSideMin);
    }
    placeGrip();
    stretchBorder();
    Refresh();
}

bool dRegler::gripStep(double dx, double dy)
{
    using platform::ignoreFailure;
    // Strict comparisons; only the long side decides about the event.
    if (isHorizontal()) {
        ignoreFailure([&] {
            if (Width() + dx > LongSideMin)
                setWidth(Width() + dx);
        });
        ignoreFailure([&] {
            if (Height() + dy > ShortSideMin)
                setHeight(Height() + dy);
        });
        return Width() + dx > LongSideMin;
    }
    ignoreFailure([&] {
        if (Height() + dy > LongSideMin)
            setHeight(Height() + dy);
    });
    ignoreFailure([&] {
        if (Width() + dx > ShortSideMin)
            setWidth(Width() + dx);
    });
    return Height() + dy > LongSideMin;
}

void dRegler::Refresh()
{
    if (deferRefresh())
        return;
    using platform::ignoreFailure;
    platform::Surface& s = surface();
    const double W = ScaleWidth(), H = ScaleHeight();
    ignoreFailure([&] { s.clear(); });
    if (W > H) {
        const double ty = (H - 11) / 2 - 3;
        ignoreFailure([&] { s.drawBitmap(QStringLiteral("SLIDER_H_LEFT"), 8, ty); });
        ignoreFailure([&] { s.drawBitmap(QStringLiteral("SLIDER_H_RIGHT"), W - 10, ty); });
        ignoreFailure([&] { s.drawBitmap(QStringLiteral("SLIDER_H_BAR"), 10, ty, W - 20, 21); });
        if (const auto x = thumbLeft(W, m_min, m_max, m_value))
            ignoreFailure([&] { s.drawBitmap(QStringLiteral("SLIDER_H"), *x, (H - 21) / 2); });
    } else {
        const double tx = (W - 11) / 2 - 3;
        ignoreFailure([&] { s.drawBitmap(QStringLiteral("SLIDER_V_TOP"), tx, 8); });
        ignoreFailure([&] { s.drawBitmap(QStringLiteral("SLIDER_V_BOTTOM"), tx, H - 10); });
        ignoreFailure([&] { s.drawBitmap(QStringLiteral("SLIDER_V_BAR"), tx, 10, 21, H - 20); });
        if (const auto y = thumbTop(H, m_min, m_max, m_value))
            ignoreFailure([&] { s.drawBitmap(QStringLiteral("SLIDER_V"), (W - 21) / 2, *y); });
    }
    update();
}

} // namespace components
