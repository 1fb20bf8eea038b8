/*
 * Provides the drop-down design component. setEntries stores the collection text, keeps its first
 * entry for the preview and repaints. CreateInitText writes the construction, the handler
 * registrations and one haengeAn call per entry, and CreateKVIString writes the collection and
 * handler flags. handleResize repaints and then holds the height at 300 twips.
 */
#include "components/dAuswahl.h"

#include "components/RecordBuilder.h"
#include "components/ScrollBitmaps.h"
#include "platform/Collection.h"

namespace components {

const QColor dAuswahl::OutlineColour = QColor(127, 157, 185);

dAuswahl::dAuswahl(QWidget* parent) : DesignComponent(parent)
{
    registerScrollBitmaps();
    setGripRule(GripRule{300, 225, GripRule::AtLeast, 15});
    addTextProperty(QStringLiteral("Entries"), [this] { return m_entries; },
                    [this](const QString& v) { setEntries(v); });
    addObjectNameProperty();
    // In the order of the Java lines: changed, got focus, lost focus.
    addHandler(QStringLiteral("EventChanged"), QStringLiteral("Geaendert"), true);
    addFocusHandlers();
    declareOrder({"Entries", "ObjectName", "EventGotFocus", "EventLostFocus", "EventChanged"});
    surface().setBackground(Qt::white);
    // Goes through setEntries so the shown entry is derived the same way as for any later value.
    setEntries(QString());
    Refresh();
}

void dAuswahl::setEntries(const QString& entries)
{
    m_entries = entries;
    const QStringList pieces = platform::splitEntries(entries);
    m_shownEntry = pieces.isEmpty() ? QString() : pieces.first();
    Refresh();
}

QString dAuswahl::CreateInitText(float x, float y) const
{
    // The construction takes no caption argument; the entries follow as separate calls.
    QString text = constructionStart(x, y) + QStringLiteral(");") + CRLF;
    text += registrations();
    for (const QString& entry : platform::splitEntries(m_entries))
        text += JavaText::callLine(ObjectName(), QStringLiteral("haengeAn"), JavaText::stringLiteral(entry));
    return text;
}

QString dAuswahl::CreateKVIString(int32_t x, int32_t y) const
{
    return record(x, y)
        .collection(m_entries)
        .flags(handlerStates({"EventChanged", "EventGotFocus", "EventLostFocus"}))
        .build();
}

void dAuswahl::handleResize()
{
    // The repaint comes first, with the size as it is; then the height is
    // forced back, which runs this handling again for the new size.
    Refresh();
    // The test stops the second run once the height fits, so the handling runs at most twice per
    // resize.
    if (Height() != FixedHeight)
        setHeight(FixedHeight);
    stretchBorder();
    placeGrip();
}

void dAuswahl::Refresh()
{
    if (deferRefresh())
        return;
    platform::Surface& s = surface();
    const double W = ScaleWidth(), H = ScaleHeight();
    s.clear();
    // The entry is centred vertically only and starts 4 pixels in from the left.
    s.print(4, (H - s.textHeight(m_shownEntry)) / 2, m_shownEntry);
    s.drawBitmap(QStringLiteral("SCROLL_DOWN"), W - 16, 2);
    s.box(0, 0, W - 1, H - 1, OutlineColour, false);
    update();
}

} // namespace components
