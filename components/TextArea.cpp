/*
 * Holds everything the two text-area twins share. The constructor registers the scroll bitmaps and
 * sets the grip rule, properties and handlers, then paints. CreateInitText and CreateKVIString
 * turn the caption and handler states into Java code and a record. handleResize holds both sides
 * at 600 twips or more before it places the grip and repaints through Refresh, which draws the
 * caption, the scroll arrows and a shadowed frame.
 */
#include "components/TextArea.h"

#include "components/RecordBuilder.h"
#include "components/ScrollBitmaps.h"

namespace components {

const QColor TextArea::FrameColour = QColor(219, 222, 232);
const QColor TextArea::ShadowColour = QColor(191, 193, 208);

TextArea::TextArea(const TextAreaKind& kind, QWidget* parent) : CaptionedComponent(parent), m_kind(kind)
{
    registerScrollBitmaps();
    setGripRule(GripRule{MinimumTwips, MinimumTwips, GripRule::MoreThan, 15});
    addCaptionProperty();
    addObjectNameProperty();
    // In the order of the Java lines; the record has an order of its own.
    addHandler(QStringLiteral("EventChanged"), QStringLiteral("InhaltGeaendert"), true);
    addHandler(QStringLiteral("EventSelectionChanged"), QStringLiteral("MarkierungGeaendert"), true);
    addFocusHandlers();
    declareOrder({"Caption", "ObjectName", "EventGotFocus", "EventLostFocus", "EventChanged",
                  "EventSelectionChanged"});
    surface().setBackground(Qt::white);
    Refresh();
}

QString TextArea::CreateInitText(float x, float y) const
{
    return captionConstruction(x, y, Caption()) + registrations();
}

QString TextArea::CreateKVIString(int32_t x, int32_t y) const
{
    return record(x, y)
        .text(Caption())
        .flags(handlerStates({"EventChanged", "EventGotFocus", "EventLostFocus", "EventSelectionChanged"}))
        .build();
}

void TextArea::handleResize()
{
    // The limit first. Each correction resizes at once, and that size change
    // runs this handling through before the steps below go on.
    if (Width() < MinimumTwips)
        setWidth(MinimumTwips);
    if (Height() < MinimumTwips)
        setHeight(MinimumTwips);
    // The grip and border are placed only once the size holds its minimum, so they see the
    // corrected size.
    placeGrip();
    stretchBorder();
    Refresh();
}

void TextArea::Refresh()
{
    if (deferRefresh())
        return;
    platform::Surface& s = surface();
    const double W = ScaleWidth(), H = ScaleHeight();
    s.clear();
    s.print(4, 4, Caption());
    // The arrows take a 16-pixel column at the right; the frame stops left of it, and the shadow
    // lines run along its inner top and left.
    s.drawBitmap(QStringLiteral("SCROLL_UP"), W - 16, 2);
    s.drawBitmap(QStringLiteral("SCROLL_DOWN"), W - 16, H - 17);
    s.box(0, 0, W - 16, H - 1, FrameColour, false);
    s.line(1, 1, 1, H - 2, ShadowColour);
    s.line(1, 1, W - 17, 1, ShadowColour);
    update();
}

} // namespace components
