/*
 * Keeps a password field's mask character and alignment, and turns them into Java construction
 * text, the design record and a preview. Each setter stores its value and repaints at once.
 * Refresh prints the caption masked, one mask character per caption character, inside a one-pixel
 * frame with a shadow line along its inner top and left edges.
 */
#include "components/dPassword.h"

#include "components/RecordBuilder.h"

namespace components {

const QColor dPassword::FrameColour = QColor(219, 222, 232);
const QColor dPassword::ShadowColour = QColor(191, 193, 208);

dPassword::dPassword(QWidget* parent) : CaptionedComponent(parent)
{
    setGripRule(GripRule{300, 300, GripRule::MoreThan, 15});
    addCaptionProperty();
    addTextProperty(QStringLiteral("PassChar"), [this] { return m_passChar; },
                    [this](const QString& v) { setPassChar(v); });
    addObjectNameProperty();
    addIntProperty(QStringLiteral("Align"), [this] { return m_align; }, [this](int32_t v) { setAlign(v); }, true);
    // In the order of the Java lines; the record has an order of its own.
    addHandler(QStringLiteral("EventChanged"), QStringLiteral("InhaltGeaendert"), true);
    addHandler(QStringLiteral("EventValidate"), QStringLiteral("EingabeBestaetigt"), true);
    addFocusHandlers();
    declareOrder({"Caption", "PassChar", "ObjectName", "Align", "EventGotFocus", "EventLostFocus", "EventChanged",
                  "EventValidate"});
    surface().setBackground(Qt::white);
}

void dPassword::setPassChar(const QString& passChar)
{
    // "ab" keeps "a", so maskedText yields exactly as many characters as the caption has.
    m_passChar = passChar.isEmpty() ? QStringLiteral(" ") : passChar.left(1);
    Refresh();
}

void dPassword::setAlign(int32_t align)
{
    m_align = align;
    Refresh();
}

// A five-character caption with the mask "*" gives "*****"; an empty caption gives the empty text.
QString dPassword::maskedText() const { return m_passChar.repeated(Caption().size()); }

QString dPassword::CreateInitText(float x, float y) const
{
    QString text = constructionStart(x, y) + QStringLiteral(", ") + JavaText::charLiteral(m_passChar) +
                   QStringLiteral(");") + CRLF;
    // An empty caption writes no content call, leaving the Java field empty.
    if (!Caption().isEmpty())
        text += JavaText::callLine(ObjectName(), QStringLiteral("setzeInhalt"), JavaText::stringLiteral(Caption()));
    return text + registrations();
}

QString dPassword::CreateKVIString(int32_t x, int32_t y) const
{
    RecordBuilder r = record(x, y);
    r.text(Caption()).flags(handlerStates({"EventChanged", "EventGotFocus", "EventLostFocus", "EventValidate"}));
    // The mask character and the alignment follow the handler flags, both
    // of them as soon as one differs from a new field's: the file of a
    // design that keeps both stays as it always was.
    if (m_passChar != DefaultPassChar || m_align != DefaultAlign)
        r.text(m_passChar).number(m_align);
    return r.build();
}

void dPassword::Refresh()
{
    if (deferRefresh())
        return;
    platform::Surface& s = surface();
    const double W = ScaleWidth(), H = ScaleHeight();
    s.clear();
    const QString masked = maskedText();
    const double w = s.textWidth(masked);
    double x;
    // Align 0 starts the text 4 from the left. Align 1 centres it: with W 100 and a text width of
    // 30, it starts at 35. Any other value puts it 4 from the right edge, at 66.
    if (m_align == 0)
        x = 4;
    else if (m_align == 1)
        x = (W - w) / 2;
    else
        x = W - w - 4;
    s.print(x, 4, masked);
    // The frame is drawn after the text, so it lies over any text that runs past the edge.
    s.box(0, 0, W - 1, H - 1, FrameColour, false);
    s.line(1, 1, 1, H - 2, ShadowColour);
    s.line(1, 1, W - 2, 1, ShadowColour);
    update();
}

} // namespace components
