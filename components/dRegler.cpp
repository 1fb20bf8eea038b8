#include "components/dRegler.h"

#include "components/RecordBuilder.h"
#include "components/SliderBitmaps.h"
#include "components/SliderThumb.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

namespace components {

namespace {

// Min <= value <= Max; a value left outside goes to the nearer end.
constexpr ValueRange::Rule SliderRule{0, ValueRange::Follow::NearerEnd};

} // namespace

dRegler::dRegler(QWidget* parent) : RangeComponent(parent, ValueRange(SliderRule, 1, 100, 50))
{
    registerSliderBitmaps();
    // The grip's own rule is gripStep below; the offset is the shared one.
    setGripRule(GripRule{LongSideMin, ShortSideMin, GripRule::MoreThan, 15});
    // In the order of the Java lines: changed, got focus, lost focus.
    addHandler(QStringLiteral("EventChanged"), QStringLiteral("Geaendert"), true);
    addFocusHandlers();
    declareOrder({"ObjectName", "Max", "Min", "value", "EventGotFocus", "EventLostFocus", "EventChanged"});
    surface().setBackground(Qt::white);
}

QString dRegler::CreateInitText(float x, float y) const
{
    using platform::intText;
    return constructionStart(x, y) + QStringLiteral(", ") + intText(value()) + QStringLiteral(", ") +
           intText(Min()) + QStringLiteral(", ") + intText(Max()) + QStringLiteral(");") + CRLF +
           registrations();
}

QString dRegler::CreateKVIString(int32_t x, int32_t y) const
{
    return record(x, y)
        .number(Min())
        .number(Max())
        .number(value())
        .flags(handlerStates({"EventChanged", "EventGotFocus", "EventLostFocus"}))
        .build();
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
        const double x = SliderThumb::left(W, Min(), Max(), value());
        ignoreFailure([&] { s.drawBitmap(QStringLiteral("SLIDER_H"), x, (H - 21) / 2); });
    } else {
        const double tx = (W - 11) / 2 - 3;
        ignoreFailure([&] { s.drawBitmap(QStringLiteral("SLIDER_V_TOP"), tx, 8); });
        ignoreFailure([&] { s.drawBitmap(QStringLiteral("SLIDER_V_BOTTOM"), tx, H - 10); });
        ignoreFailure([&] { s.drawBitmap(QStringLiteral("SLIDER_V_BAR"), tx, 10, 21, H - 20); });
        const double y = SliderThumb::top(H, Min(), Max(), value());
        ignoreFailure([&] { s.drawBitmap(QStringLiteral("SLIDER_V"), (W - 21) / 2, y); });
    }
    update();
}

} // namespace components
