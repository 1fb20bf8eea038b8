#include "components/dOptionsgruppe.h"

#include "components/EntryFields.h"
#include "components/OptionBitmaps.h"
#include "components/RadioButtonFields.h"
#include "components/RecordBuilder.h"
#include "platform/Collection.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace components {

namespace {
const QString Clicked = QStringLiteral("Geklickt");

// Reads an entry as the repaint does, without painting: its numbers and the
// preview's sums of them must be ones the group holds (see paint).
void readEntry(const QString& entry)
{
    cRadioButton::fromEntry(entry);
    RadioButtonFields::check(entry);
}
} // namespace

const QString& dOptionsgruppe::ButtonEnding() { return Clicked; }

dOptionsgruppe::dOptionsgruppe(QWidget* parent) : DesignComponent(parent)
{
    registerOptionBitmaps();
    setGripRule(GripRule{600, 300, GripRule::AtLeast, 15});
    addObjectNameProperty();
    addTextProperty(QStringLiteral("OptionButtons"), [this] { return m_optionButtons; },
                    [this](const QString& v) { setOptionButtons(v); });
    surface().setBackground(Qt::white);
}

void dOptionsgruppe::setOptionButtons(const QString& value)
{
    const QString previous = m_optionButtons;
    m_optionButtons = value;
    emit OptionButtonsSet();
    if (deferRefresh())
        readNewEntries(previous);
    else
        Refresh();
}

void dOptionsgruppe::readNewEntries(const QString& previous)
{
    // Only the entries appended to a value that was read whole are new; the
    // first entry that cannot be read fails as the repaint would.
    QString unread = m_optionButtons;
    if (!previous.isEmpty() && previous == m_readable && m_optionButtons.size() > previous.size() &&
        m_optionButtons.startsWith(previous) && m_optionButtons.at(previous.size()) == platform::EntrySeparator)
        unread = m_optionButtons.mid(previous.size() + 1);
    for (const QString& entry : platform::splitEntries(unread))
        readEntry(entry);
    m_readable = m_optionButtons;
}

QString dOptionsgruppe::CreateHeaderText() const
{
    QString text = JavaText::declarationLine(javaClass(), ObjectName());
    for (const QString& entry : platform::splitEntries(m_optionButtons))
        text += JavaText::declarationLine(QStringLiteral("Radioknopf"), firstField(entry));
    return text;
}

QString dOptionsgruppe::CreateInitText(float, float) const
{
    using platform::fieldAt;
    // Each button stands at the group's own place plus its offset. Width
    // and height are copied as they stand, but for a decimal comma. A whole
    // number too large for a Java int is written as a double.
    auto place = [](float groupPosition, const QString& offset) {
        return JavaText::numberLiteral(
            platform::doubleJavaText(double(groupPosition) + platform::valueToDouble(QVariant(offset))));
    };
    QString text = QStringLiteral("        ") + ObjectName() + QStringLiteral(" = new Radiogruppe();") + CRLF;
    for (const QString& entry : platform::splitEntries(m_optionButtons)) {
        const QStringList f = entryFields(entry);
        const QString name = fieldAt(f, 0);
        const QString caption = fieldAt(f, 1);
        const QString width = JavaText::numberLiteral(platform::javaNumberText(fieldAt(f, 2)));
        const QString height = JavaText::numberLiteral(platform::javaNumberText(fieldAt(f, 3)));
        const QString left = place(Left(), fieldAt(f, 4));
        const QString top = place(Top(), fieldAt(f, 5));
        text += QStringLiteral("        ") + name + QStringLiteral(" = new Radioknopf(") + left +
                QStringLiteral(", ") + top + QStringLiteral(", ") + width + QStringLiteral(", ") + height +
                QStringLiteral(", ") + JavaText::stringLiteral(caption) + QStringLiteral(");") + CRLF;
        text += JavaText::registrationLine(name, Clicked);
        text += JavaText::callLine(ObjectName(), QStringLiteral("fuegeEin"), name);
    }
    return text;
}

QString dOptionsgruppe::CreateEventText() const
{
    QString text;
    for (const QString& entry : platform::splitEntries(m_optionButtons))
        text += JavaText::eventStub(firstField(entry), Clicked);
    return text;
}

QString dOptionsgruppe::CreateKVIString(int32_t x, int32_t y) const
{
    return record(x, y).collection(m_optionButtons).build();
}

void dOptionsgruppe::handleResize()
{
    placeGrip();
    stretchBorder();
    // A value the preview cannot read leaves what was painted before the
    // failing entry; a resize goes on regardless.
    platform::ignoreFailure([this] { Refresh(); });
}

void dOptionsgruppe::Refresh()
{
    if (deferRefresh())
        return;
    m_radioButtons.clear();
    surface().clear();
    update();
    const QStringList entries = platform::splitEntries(m_optionButtons);
    m_radioButtons.reserve(entries.size());
    for (const QString& entry : entries) {
        m_radioButtons.push_back(cRadioButton::fromEntry(entry));
        paint(m_radioButtons.back());
    }
    m_readable = m_optionButtons;
}

void dOptionsgruppe::paint(const cRadioButton& b)
{
    using platform::toInt16;
    platform::Surface& s = surface();
    // The bullet is drawn before the caption's place is worked out, as a
    // button far out is painted as far as it goes.
    const double bulletX = toInt16(double(b.Left()) + 4);
    const double bulletY = b.Top() + toInt16(double(b.Height()) - 16) / 2.0;
    s.drawBitmap(b.Activated() ? QStringLiteral("OPTION_ACTIVE") : QStringLiteral("OPTION_INACTIVE"), bulletX,
                 bulletY);
    const double textX = toInt16(double(b.Left()) + 24);
    const double textY = b.Top() + (b.Height() - s.textHeight(b.Caption())) / 2;
    s.print(textX, textY, b.Caption());
}

} // namespace components
