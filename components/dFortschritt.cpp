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

// Min < Max; a value that a moved bound leaves outside keeps its place
// relative to the range. A file that holds no value (older versions wrote
// none) opens with the value this gives the new bar's 25, as it always did.
constexpr ValueRange::Rule BarRule{1, ValueRange::Follow::SamePlace};

} // namespace

dFortschritt::dFortschritt(QWidget* parent) : RangeComponent(parent, ValueRange(BarRule, 0, 100, DefaultValue))
{
    registerProgressBitmaps();
    setGripRule(GripRule{600, 300, GripRule::AtLeast, 15});
    surface().setBackground(Qt::white);
    Refresh();
}

QString dFortschritt::CreateInitText(float x, float y) const
{
    using platform::intText;
    return constructionStart(x, y) + QStringLiteral(", ") + intText(Min()) + QStringLiteral(", ") + intText(Max()) +
           QStringLiteral(");") + CRLF + JavaText::callLine(ObjectName(), QStringLiteral("setzeWert"), intText(value()));
}

QString dFortschritt::CreateKVIString(int32_t x, int32_t y) const
{
    RecordBuilder r = record(x, y);
    r.number(Min()).number(Max());
    // The value follows the range, only when it differs from a new bar's:
    // the file of a design that keeps it stays as it always was.
    if (value() != DefaultValue)
        r.number(value());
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
    const QSize own(recordSize(Width() / 15.0), recordSize(Height() / 15.0));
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
    const double range = double(int64_t(Max()) - Min());
    ignoreFailure([&] { s.clear(); });

    // Left side of the frame.
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("PROGRESS_CORNER_LT"), 1, 1); });
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("PROGRESS_CORNER_LB"), 1, H - 4); });
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("PROGRESS_BORDER_LEFT"), 1, 4, -1, H - 8); });

    if (value() > Min()) {
        if (const auto filled = filledWidth(W, Min(), Max(), value())) {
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
            if (value() < Max()) {
                ignoreFailure([&] { s.box(F + 4, 9, W - 1, H - 1, Qt::white, true); });
                ignoreFailure([&] {
                    s.drawBitmap(QStringLiteral("PROGRESS_UNFILLED_TOP"), F + 4, 1,
                                 (W - 8) / range * double(int64_t(Max()) - value()), -1);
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
