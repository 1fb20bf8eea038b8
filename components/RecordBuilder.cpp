#include "components/RecordBuilder.h"

#include "components/JavaText.h"
#include "platform/Collection.h"
#include "platform/NumberText.h"

namespace components {

RecordBuilder::RecordBuilder(int typeCode, int32_t x, int32_t y, double scaleWidth, double scaleHeight,
                             const QString& objectName)
{
    m_fields << platform::intText(typeCode) << platform::intText(x) << platform::intText(y)
             << platform::singleText(scaleWidth) << platform::singleText(scaleHeight) << objectName;
}

RecordBuilder& RecordBuilder::text(const QString& value)
{
    m_fields << value;
    return *this;
}

RecordBuilder& RecordBuilder::number(int64_t value)
{
    m_fields << platform::intText(value);
    return *this;
}

RecordBuilder& RecordBuilder::single(double value)
{
    m_fields << platform::singleText(value);
    return *this;
}

RecordBuilder& RecordBuilder::flag(bool value)
{
    m_fields << platform::booleanWord(value);
    return *this;
}

RecordBuilder& RecordBuilder::flags(const std::vector<bool>& values)
{
    for (bool value : values)
        flag(value);
    return *this;
}

RecordBuilder& RecordBuilder::collection(const QString& value)
{
    m_fields << platform::toRecordForm(value);
    return *this;
}

QString RecordBuilder::build() const
{
    // A line break inside a field would end the record early when it is read.
    return platform::withoutLineBreaks(m_fields.join(QChar(0))) + CRLF;
}

} // namespace components
