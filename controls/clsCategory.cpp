/*
 * Each category builds its own property list at construction; AddProperty forwards to that list
 * and returns the new property.
 */
#include "controls/clsCategory.h"

namespace vantrel {

clsCategory::clsCategory() : m_properties(std::make_shared<clsProperties>()) {}

clsProperties::Ptr clsCategory::AddProperty(const QString& nKey, const QString& nCaption, PropertyType nType,
                                            const std::optional<QVariant>& nValue)
{
    return m_properties->Add(nKey, nCaption, nType, nValue);
}

} // namespace vantrel
