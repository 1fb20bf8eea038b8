/*
 * Creates properties with a value chosen by type and keeps them in a KeyedList that does all
 * removal, lookup and counting.
 */
#include "controls/clsProperties.h"

namespace vantrel {

QVariant clsProperties::defaultValue(PropertyType type)
{
    switch (type) {
    case tString:
    case tCollection:
        return QString();
    case tBoolean:
        return true;
    case tNumber:
    case tEnum:
        return QVariant::fromValue<qint16>(0);
    case tFile:
        break;
    }
    // tFile and any number outside the enumeration end here with the invalid QVariant.
    return QVariant();
}

clsProperties::Ptr clsProperties::Add(const QString& nKey, const QString& nCaption, PropertyType nType,
                                      const std::optional<QVariant>& nValue)
{
    auto property = std::make_shared<clsProperty>();
    property->setKey(nKey);
    property->setCaption(nCaption);
    property->setPropType(nType);
    // A given value wins even when it is an invalid QVariant; only an absent optional takes the
    // type's default.
    property->setValue(nValue ? *nValue : defaultValue(nType));
    m_list.append(property);
    return property;
}

void clsProperties::Remove(const QString& nKey) { m_list.removeFirst(nKey); }

clsProperties::Ptr clsProperties::GetProperty(const QVariant& nKey) const { return m_list.find(nKey); }

void clsProperties::Clear() { m_list.clear(); }

int16_t clsProperties::Count() const { return m_list.count(); }

} // namespace vantrel
