#include "components/dSchalter.h"

#include "components/CheckBoxBitmaps.h"
#include "components/RecordBuilder.h"
#include "platform/Units.h"

namespace components {

dSchalter::dSchalter(QWidget* parent) : CaptionedComponent(parent)
{
    registerCheckBoxBitmaps();
    setGripRule(GripRule{300, 300, GripRule::MoreThan, 15});
    addCaptionProperty();
    addBoolProperty(QStringLiteral("Checked"), [this] { return m_checked; }, [this](bool v) { setChecked(v); });
    addObjectNameProperty();
    // In the order of the Java lines, which the record follows too.
    addHandler(QStringLiteral("EventClick"), QStringLiteral("Geklickt"), true);
    addFocusHandlers();
    declareOrder({"Caption", "Checked", "ObjectName", "EventGotFocus", "EventLostFocus", "EventClick"});
    surface().setBackground(Qt::white);
    Refresh();
}

void dSchalter::setChecked(bool checked)
{
    m_checked = checked;
    Refresh();
}

QString dSchalter::CreateInitText(float x, float y) const
{
    QString text = captionConstruction(x, y, Caption());
    if (m_checked)
        text += JavaText::callLine(ObjectName(), QStringLiteral("schalteAn"), QString());
    return text + registrations();
}

QString dSchalter::CreateKVIString(int32_t x, int32_t y) const
{
    RecordBuilder r = record(x, y);
    r.text(Caption()).flags(handlerStates({"EventClick", "EventGotFocus", "EventLostFocus"}));
    // The tick follows the handler flags, and only when it is set: the file
    // of a design without one stays as it always was.
    if (m_checked)
        r.flag(m_checked);
    return r.build();
}

void dSchalter::handleResize()
{
    // The height rule first; the corrected size runs this handling through
    // before the shared steps below go on.
    if (ScaleHeight() < MinimumHeightPixels)
        setHeight(platform::pixelsToTwips(MinimumHeightPixels));
    stretchBorder();
    placeGrip();
    Refresh();
}

void dSchalter::Refresh()
{
    if (deferRefresh())
        return;
    platform::Surface& s = surface();
    const double H = ScaleHeight();
    s.clear();
    // The box is centred on 14 rows, not on its own 13.
    s.drawBitmap(m_checked ? QStringLiteral("CHECKBOX_CHECKED") : QStringLiteral("CHECKBOX_UNCHECKED"), 4,
                 (H - 14) / 2);
    s.print(20, (H - s.textHeight(Caption())) / 2, Caption());
    update();
}

} // namespace components
