#pragma once
// One category of the property grid: a bold row that lists its properties
// below it while it is opened.
#include "controls/VantrelExport.h"
#include "controls/clsProperties.h"

namespace vantrel {

class VANTREL_EXPORT clsCategory
{
public:
    clsCategory();

    // Passes its arguments unchanged to Properties().Add.
    clsProperties::Ptr AddProperty(const QString& nKey, const QString& nCaption, PropertyType nType,
                                   const std::optional<QVariant>& nValue = std::nullopt);

    const QString& Key() const { return m_key; }
    const QString& Caption() const { return m_caption; }
    bool Opened() const { return m_opened; }
    // Created with the category and never replaced.
    const std::shared_ptr<clsProperties>& Properties() const { return m_properties; }

    void setKey(const QString& key) { m_key = key; }
    void setCaption(const QString& caption) { m_caption = caption; }
    void setOpened(bool opened) { m_opened = opened; }

private:
    QString m_key;
    QString m_caption;
    bool m_opened = false;
    std::shared_ptr<clsProperties> m_properties;
};

} // namespace vantrel
