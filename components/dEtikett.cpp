/*
 * Provides the label design component, whose alignment and font size are properties. Each setter
 * stores its value and repaints. CreateInitText adds a setter call only for a value other than the
 * starting 0 and 8, while the record always carries both numbers. Refresh applies the font size
 * and places the caption by the alignment.
 */
#include "components/dEtikett.h"

#include "components/RecordBuilder.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace components {

const QColor dEtikett::TextColour = QColor(119, 119, 119);

dEtikett::dEtikett(QWidget* parent) : CaptionedComponent(parent)
{
    setGripRule(GripRule{300, 300, GripRule::AtLeast, 15});
    addCaptionProperty();
    addIntProperty(QStringLiteral("Align"), [this] { return m_align; }, [this](int32_t v) { setAlign(v); }, true);
    addIntProperty(QStringLiteral("FontSize"), [this] { return m_fontSize; },
                   [this](int32_t v) { setFontSize(v); }, true);
    addObjectNameProperty();
    surface().setBackground(Qt::white);
    surface().setForeground(TextColour);
}

void dEtikett::setAlign(int32_t align)
{
    m_align = align;
    Refresh();
}

void dEtikett::setFontSize(int32_t size)
{
    // Example: 40 becomes 28 and 3 becomes 6; the alignment, by contrast, is stored unchecked.
    m_fontSize = std::clamp<int32_t>(size, 6, 28);
    Refresh();
}

QString dEtikett::CreateInitText(float x, float y) const
{
    QString text = captionConstruction(x, y, Caption());
    if (m_align != 0)
        text += JavaText::callLine(ObjectName(), QStringLiteral("setzeAusrichtung"), platform::intText(m_align));
    if (m_fontSize != 8)
        text += JavaText::callLine(ObjectName(), QStringLiteral("setzeSchriftgroesse"), platform::intText(m_fontSize));
    return text;
}

QString dEtikett::CreateKVIString(int32_t x, int32_t y) const
{
    return record(x, y).text(Caption()).number(m_align).number(m_fontSize).build();
}

void dEtikett::Refresh()
{
    if (deferRefresh())
        return;
    platform::Surface& s = surface();
    s.clear();
    s.setFontSize(m_fontSize);
    const double w = s.textWidth(Caption());
    const double h = s.textHeight(Caption());
    double x;
    // 0 gives a 2-pixel left margin, 1 centres and any other value leaves 2 pixels at the right.
    // Example: width 100 and text 30 give x 2, 35 and 68.
    if (m_align == 0)
        x = 2;
    else if (m_align == 1)
        x = (ScaleWidth() - w) / 2;
    else
        x = ScaleWidth() - w - 2;
    const double y = (ScaleHeight() - h) / 2;
    s.print(x, y, Caption(), TextColour);
    update();
}

} // namespace components
