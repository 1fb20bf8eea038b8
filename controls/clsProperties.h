#pragma once
// The properties of one category, at positions 1..Count (see KeyedList for
// the lookup rules). Nothing here raises events.
#include "controls/VantrelExport.h"
#include "controls/KeyedList.h"
#include "controls/clsProperty.h"

#include <optional>

namespace vantrel {

class VANTREL_EXPORT clsProperties
{
public:
    using Ptr = std::shared_ptr<clsProperty>;

    // Appends a property. Without nValue the value is the type's default:
    // "" for tString and tCollection, True for tBoolean, the 16-bit 0 for
    // tNumber and tEnum, the empty value for tFile. A full list fails (6).
    Ptr Add(const QString& nKey, const QString& nCaption, PropertyType nType,
            const std::optional<QVariant>& nValue = std::nullopt);
    // Removes the first property whose key is exactly nKey.
    void Remove(const QString& nKey);
    // By position (a numeric key) or by exact key; null when none.
    Ptr GetProperty(const QVariant& nKey) const;
    void Clear();
    int16_t Count() const;

    static QVariant defaultValue(PropertyType type);

private:
    KeyedList<clsProperty> m_list;
};

} // namespace vantrel
