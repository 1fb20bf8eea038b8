#pragma once
// One property of the property grid: key, caption, type, value and the four
// parameter texts that tell the grid how to show and edit the value.
#include "controls/VantrelExport.h"
#include "controls/PropertyTypes.h"

#include <QString>
#include <QVariant>
#include <array>

namespace vantrel {

class VANTREL_EXPORT clsProperty
{
public:
    // Stores nVal as parameter text lParam; an index outside 0..3 fails (9).
    void SetParameter(ParameterType lParam, const QString& nVal);

    PropertyType PropType() const { return m_type; }
    const QString& Key() const { return m_key; }
    const QString& Caption() const { return m_caption; }
    // Empty (invalid), a text, a 16-bit integer, a Boolean or whatever the
    // host stored, unchanged.
    const QVariant& Value() const { return m_value; }
    // Parameter text lParam; an index outside 0..3 fails (9).
    QString Parameter(ParameterType lParam) const;

    void setPropType(PropertyType type) { m_type = type; }
    void setKey(const QString& key) { m_key = key; }
    void setCaption(const QString& caption) { m_caption = caption; }
    void setValue(const QVariant& value) { m_value = value; }

private:
    static size_t checkedIndex(ParameterType lParam);

    PropertyType m_type = tString;
    QString m_key;
    QString m_caption;
    QVariant m_value;
    std::array<QString, ParameterCount> m_parameters;
};

} // namespace vantrel
