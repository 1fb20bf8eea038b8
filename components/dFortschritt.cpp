#include "components/dFortschritt.h"

#include "components/ProgressBitmaps.h"
#include "components/RecordBuilder.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace components {

const QColor dFortschritt::FillColour = QColor(40, 210, 43);

namespace {

// round(span * (along / oldSpan)): the quotient first, then the product.
// The differences are formed wide enough that no range overflows; the
// result lies between 0 and span.
int64_t proportional(int64_t span, int64_t along, int64_t oldSpan)
{
    return static_cast<int64_t>(platform::roundHalfEven(double(span) * (double(along) / double(oldSpan))));
}

} // namespace

dFortschritt::dFortschritt(QWidget* parent) : DesignComponent(parent)
{
    registerProgressBitmaps();
    setGripRule(GripRule{600, 300, GripRule::AtLeast, 15});
    addObjectNameProperty();
    addIntProperty(QStringLiteral("Max"), [this] { return m_max; }, [this](int32_t v) { setMax(v); }, false);
    addIntProperty(QStringLiteral("Min"), [this] { return m_min; }, [this](int32_t v) { setMin(v); }, false);
    addIntProperty(QStringLiteral("value"), [this] { return m_value; }, [this](int32_t v) { setValue(v); }, false);
    surface().setBackground(Qt::white);
    Refresh();
}

void dFortschritt::setMax(int32_t max)
{
    if (max <= m_min)
        return;
    if (m_value > max)
        m_value = static_cast<int32_t>(
            m_min + proportional(int64_t(max) - m_min, int64_t(m_value) - m_min, int64_t(m_max) - m_min));
    m_max = max;
    Refresh();
}

void dFortschritt::setMin(int32_t min)
{
    if (min >= m_max)
        return;
    if (m_value < min)
        m_value = static_cast<int32_t>(
            proportional(int64_t(m_max) - min, int64_t(m_value) - m_min, int64_t(m_max) - m_min) + min);
    m_min = min;
    Refresh();
}

void dFortschritt::setValue(int32_t value)
{
    m_value = std::clamp(value, m_min, m_max);
    Refresh();
}

QString dFortschritt::CreateInitText(float x, float y) const
{
    using platform::intText;
    return constructionStart(x, y) + QStringLiteral(", ") + intText(m_min) + QStringLiteral(", ") + intText(m_max) +
           QStringLiteral(");") + CRLF + JavaText::callLine(ObjectName(), QStringLiteral("setzeWert"), intText(m_value));
}

QString dFortschritt::CreateKVIString(int32_t x, int32_t y) const
{
    RecordBuilder r = record(x, y);
    r.number(m_min).number(m_max);
    // The value follows the range, only when it differs from a new bar's:
    // the file of a design that keeps it stays as it always was.
    if (m_value != DefaultValue)
        r.number(m_value);
    return r.build();
}

void dFortschritt::handleResize()
{
    // The bar's limits come first; each change runs this handling again.
    if (ScaleHeight() < 20)
        setHeight(300);
    if (ScaleWidth() < 40)
        setWidth(600);
    placeGrip();
    stretchBorder();
    Refresh();
}

void dFortschritt::resizeEvent(QResizeEvent* event)
{
    DesignComponent::resizeEvent(event);
    // A size that did not come through Width, Height or Move (a layout, a
    // plain resize) is taken over with the bar's rules.
    const QSize own(platform::toPixel(Width() / 15.0), platform::toPixel(Height() / 15.0));
    if (event->size() == size() && size() != own)
        platform::guarded([this] { Move(x(), y(), width(), height()); });
}

std::optional<int16_t> dFortschritt::filledWidth(double width, int32_t min, int32_t max, int32_t value)
{
    const double f = platform::roundHalfEven((width - 8) / (double(int64_t(max) - min)) * double(int64_t(value) - min));
    if (!std::isfinite(f) || f < std::numeric_limits<int16_t>::min() || f > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(f);
}

void dFortschritt::Refresh()
{
    if (deferRefresh())
        return;
    using platform::ignoreFailure;
    platform::Surface& s = surface();
    const double W = ScaleWidth(), H = ScaleHeight();
    const double range = double(int64_t(m_max) - m_min);
    ignoreFailure([&] { s.clear(); });

    // Left side of the frame.
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("PROGRESS_CORNER_LT"), 1, 1); });
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("PROGRESS_CORNER_LB"), 1, H - 4); });
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("PROGRESS_BORDER_LEFT"), 1, 4, -1, H - 8); });

    if (m_value > m_min) {
        if (const auto filled = filledWidth(W, m_min, m_max, m_value)) {
            const int F = *filled;
            const int passes = F / 12 + 2;
            for (int i = 1; i <= passes; ++i) {
                const int band = (i - 1) * 12 + 4;
                // The green box of a pass lies one segment to the left of its bands.
                const int box = (i - 2) * 12 + 4;
                ignoreFailure([&] { s.drawBitmap(QStringLiteral("PROGRESS_FILLED_TOP"), band, 1, 10, -1); });
                ignoreFailure([&] { s.drawBitmap(QStringLiteral("PROGRESS_FILLED_BOTTOM"), band, H - 9, 10, -1); });
                ignoreFailure([&] { s.box(box, 9, box + 9, H - 9, FillColour, true); });
                ignoreFailure([&] { s.drawBitmap(QStringLiteral("PROGRESS_UNFILLED_TOP"), band + 10, 1, 2, -1); });
                ignoreFailure(
                    [&] { s.drawBitmap(QStringLiteral("PROGRESS_UNFILLED_BOTTOM"), band + 10, H - 9, 2, -1); });
            }
            if (m_value < m_max) {
                ignoreFailure([&] { s.box(F + 4, 9, W - 1, H - 1, Qt::white, true); });
                ignoreFailure([&] {
                    s.drawBitmap(QStringLiteral("PROGRESS_UNFILLED_TOP"), F + 4, 1,
                                 (W - 8) / range * double(int64_t(m_max) - m_value), -1);
                });
                ignoreFailure(
                    [&] { s.drawBitmap(QStringLiteral("PROGRESS_UNFILLED_BOTTOM"), F + 4, H - 9, W - 8 - F, -1); });
            }
        }
    } else {
        ignoreFailure([&] { s.drawBitmap(QStringLiteral("PROGRESS_UNFILLED_TOP"), 4, 1, W - 8, -1); });
        ignoreFailure([&] { s.drawBitmap(QStringLiteral("PROGRESS_UNFILLED_BOTTOM"), 4, H - 9, W - 8, -1); });
    }

    // Right side of the frame, last.
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("PROGRESS_CORNER_RT"), W - 4, 1); });
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("PROGRESS_CORNER_RB"), W - 4, H - 4); });
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("PROGRESS_BORDER_RIGHT"), W - 4, 4, -1, H - 8); });
    update();
}

} // namespace components
