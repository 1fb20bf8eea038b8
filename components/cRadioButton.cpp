#include "components/cRadioButton.h"

#include "components/EntryFields.h"
#include "platform/Collection.h"
#include "platform/NumberText.h"

namespace components {

cRadioButton cRadioButton::fromEntry(const QString& entry)
{
    using platform::fieldAt;
    const QStringList fields = entryFields(entry);
    auto number = [&](int index) { return platform::valueToInt16(QVariant(fieldAt(fields, index))); };
    cRadioButton b;
    b.setObjectName(fieldAt(fields, 0));
    b.setCaption(fieldAt(fields, 1));
    b.setWidth(number(2));
    b.setHeight(number(3));
    b.setLeft(number(4));
    b.setTop(number(5));
    b.setActivated(fieldAt(fields, 6).toLower() == QLatin1String("true"));
    return b;
}

QString cRadioButton::toEntry() const
{
    using platform::intText;
    return platform::joinFields({m_objectName, m_caption, intText(m_width), intText(m_height), intText(m_left),
                                 intText(m_top), m_activated ? QStringLiteral("true") : QStringLiteral("false")});
}

} // namespace components
