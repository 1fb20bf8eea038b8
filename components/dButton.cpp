/*
 * Provides the push-button design component. The constructor registers the button bitmaps, the
 * caption, the name and the click and focus handlers. The two Create methods turn the caption and
 * handler states into Java code and a record. Refresh paints a frame of nine parts from the BUTTON
 * bitmaps, with a filled face and a centred caption.
 */
#include "components/dButton.h"

#include "components/ButtonBitmaps.h"
#include "components/RecordBuilder.h"
#include "platform/RuntimeError.h"

namespace components {

const QColor dButton::FaceColour = QColor(243, 243, 238);

dButton::dButton(QWidget* parent) : CaptionedComponent(parent)
{
    registerButtonBitmaps();
    setGripRule(GripRule{300, 300, GripRule::MoreThan, 17});
    addCaptionProperty();
    addObjectNameProperty();
    // In the order of the Java lines: click, got focus, lost focus.
    addHandler(QStringLiteral("EventClick"), QStringLiteral("Geklickt"), true);
    addFocusHandlers();
    declareOrder({"Caption", "ObjectName", "EventGotFocus", "EventLostFocus", "EventClick"});
    surface().setBackground(Qt::white);
}

QString dButton::CreateInitText(float x, float y) const
{
    return captionConstruction(x, y, Caption()) + registrations();
}

QString dButton::CreateKVIString(int32_t x, int32_t y) const
{
    return record(x, y)
        .text(Caption())
        .flags(handlerStates({"EventClick", "EventGotFocus", "EventLostFocus"}))
        .build();
}

void dButton::Refresh()
{
    if (deferRefresh())
        return;
    using platform::ignoreFailure;
    platform::Surface& s = surface();
    const double W = ScaleWidth(), H = ScaleHeight();
    // Each drawing step is wrapped separately in ignoreFailure, so a step that fails is skipped on
    // its own and the steps after it still run.
    ignoreFailure([&] { s.clear(); });
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("BUTTON_OL"), 0, 0); });
    // The corners sit 11 pixels in from the far edges; the edge pieces stretch over W - 20 or H -
    // 20 between them. Example: W 100 draws the top edge from x 10, 80 pixels wide.
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("BUTTON_OR"), W - 11, 0); });
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("BUTTON_UL"), 0, H - 11); });
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("BUTTON_UR"), W - 11, H - 11); });
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("BUTTON_L"), 0, 10, 10, H - 20); });
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("BUTTON_R"), W - 11, 10, 10, H - 20); });
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("BUTTON_O"), 10, 0, W - 20, 10); });
    ignoreFailure([&] { s.drawBitmap(QStringLiteral("BUTTON_U"), 10, H - 11, W - 20, 10); });
    ignoreFailure([&] { s.box(10, 10, W - 11, H - 11, FaceColour, true); });
    ignoreFailure([&] {
        // Centred both ways: W 100 with a caption 40 pixels wide gives x 30.
        const double x = (W - s.textWidth(Caption())) / 2;
        const double y = (H - s.textHeight(Caption())) / 2;
        s.print(x, y, Caption());
    });
    update();
}

} // namespace components
