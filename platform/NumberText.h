#pragma once
// The plain text form of numbers and Booleans, for records and the user:
// no leading blank, no thousands separator, a leading minus, the default
// locale's decimal separator for a fraction; single precision keeps at most
// seven significant digits, double precision fifteen. Very large or small
// values use the exponent form (1,234568E+07).
#include <QString>
#include <QVariant>
#include <cstdint>

namespace platform {

QString singleText(double value);
QString doubleText(double value);
QString intText(int64_t value);

// The same forms with "." as the decimal point whatever the locale: Java
// source reads nothing else (1.5, 1.234568E+07).
QString singleJavaText(double value);
QString doubleJavaText(double value);
// A number text in the locale's form as Java reads it: the locale's decimal
// separator becomes "." and every other character stays. A text that is no
// number (see parseNumber) is returned unchanged.
QString javaNumberText(const QString& text);

// Reads a number written in the form above. Both the locale's decimal
// separator and "." are taken as the decimal point; surrounding blanks are
// ignored. Returns false when the text is no number.
bool parseNumber(const QString& text, double* value);

// The Boolean words of records: "Wahr"/"Falsch" on a German default
// locale, "True"/"False" on every other.
QString booleanWord(bool value);

// Conversions of a value handed to a property by name. A value that cannot
// be converted fails with RuntimeError 13 (type mismatch), one out of the
// target's range with 6 (overflow). Texts are read with parseNumber;
// Booleans are -1 and 0 as numbers.
QString valueToText(const QVariant& value);
int16_t valueToInt16(const QVariant& value);
int32_t valueToInt32(const QVariant& value);
double valueToDouble(const QVariant& value);
float valueToSingle(const QVariant& value);
bool valueToBool(const QVariant& value);

} // namespace platform
