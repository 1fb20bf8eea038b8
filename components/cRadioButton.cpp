/*
 * Converts a radio button to and from one entry of seven fields, in the same field order both
 * ways.
 */
#include "components/cRadioButton.h"

#include "components/EntryFields.h"
#include "platform/Collection.h"
#include "platform/NumberText.h"

namespace components {

cRadioButton cRadioButton::fromEntry(const QString& entry)
{
    using platform::fieldAt;
    const QStringList fields = entryFields(entry);
    // Reads the field at an index and converts it through a QVariant with valueToInt16.
    auto number = [&](int index) { return platform::valueToInt16(QVariant(fieldAt(fields, index))); };
    cRadioButton b;
    b.setObjectName(fieldAt(fields, NameField));
    b.setCaption(fieldAt(fields, CaptionField));
    b.setWidth(number(WidthField));
    b.setHeight(number(HeightField));
    b.setLeft(number(LeftField));
    b.setTop(number(TopField));
    // Any other text, "1" or "yes" included, leaves the button unselected.
    b.setActivated(fieldAt(fields, SelectedField).toLower() == QLatin1String("true"));
    return b;
}

QString cRadioButton::toEntry() const
{
    using platform::intText;
    return platform::joinFields({m_objectName, m_caption, intText(m_width), intText(m_height), intText(m_left),
                                 intText(m_top), m_activated ? QStringLiteral("true") : QStringLiteral("false")});
}

} // namespace components
