#pragma once
// Builds one project-file record: fields joined by the character 0, CRLF
// right after the last field. The first six fields are the same for every
// component: type code, X, Y, inner width, inner height, object name. A
// text (and each entry of a collection) holding CR, LF, the character 0 or
// the character 1 has each of them stored as a blank, so that no value can
// end the record or split it or its collection.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace components {

// A component's left or top as its record stores it (fields 2 and 3): the
// single-precision place rounded to the nearest whole pixel, a half to the
// even one; fails with 6 beyond 32 bits.
int32_t recordPlace(float place);
// A component's width or height as its record stores it (fields 4 and 5):
// the whole pixels the component takes for a size in pixels.
int recordSize(double pixels);

class RecordBuilder
{
public:
    RecordBuilder(int typeCode, int32_t x, int32_t y, double scaleWidth, double scaleHeight,
                  const QString& objectName);

    RecordBuilder& text(const QString& value);
    RecordBuilder& number(int64_t value);
    RecordBuilder& single(double value);
    RecordBuilder& flag(bool value);           // the locale's Boolean word
    RecordBuilder& flags(const std::vector<bool>& values);
    RecordBuilder& collection(const QString& value); // character 0 carried as 1

    QString build() const;

private:
    QStringList m_fields;
};

} // namespace components
