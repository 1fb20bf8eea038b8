#include "components/RecordBuilder.h"

#include "components/JavaText.h"
#include "platform/Collection.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace components {

namespace {

// What a field may hold: a line break would end the record, the character 0
// would split it into more fields and the character 1 a collection into
// more entries when it is read. Each of them is stored as a blank.
QString blanked(QString value, std::initializer_list<QChar> characters)
{
    for (QChar c : characters)
        value.replace(c, QLatin1Char(' '));
    return value;
}

QString fieldText(const QString& value)
{
    return blanked(value, {QChar('\r'), QChar('\n'), platform::EntrySeparator, platform::RecordEntrySeparator});
}

} // namespace

int32_t recordPlace(float place) { return platform::toInt32(place); }

int recordSize(double pixels) { return platform::toPixel(pixels); }

RecordBuilder::RecordBuilder(int typeCode, int32_t x, int32_t y, double scaleWidth, double scaleHeight,
                             const QString& objectName)
{
    m_fields << platform::intText(typeCode) << platform::intText(x) << platform::intText(y)
             << platform::singleText(scaleWidth) << platform::singleText(scaleHeight) << fieldText(objectName);
}

RecordBuilder& RecordBuilder::text(const QString& value)
{
    m_fields << fieldText(value);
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
    // The entries stay apart; what an entry holds is made a field's text.
    m_fields << platform::toRecordForm(
        blanked(value, {QChar('\r'), QChar('\n'), platform::RecordEntrySeparator}));
    return *this;
}

QString RecordBuilder::build() const
{
    return m_fields.join(platform::EntrySeparator) + CRLF;
}

} // namespace components
