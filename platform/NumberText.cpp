/*
 * Converts numbers to text and back, and coerces property values handed over by name. Output goes
 * through formatG with 7 or 15 significant digits, and only the display variants swap in the
 * locale's decimal separator. Reading goes through parseNumber, which tries a fast whole-number
 * path before a strict decimal pattern. The valueTo functions first coerce through toNumber, where
 * Booleans become -1 and 0 and texts accept numbers or the English and German Boolean words; the
 * rounding and range checks of Rounding.h then apply.
 */
#include "platform/NumberText.h"

#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <charconv>
#include <limits>

namespace platform {

namespace {

// As printf's "%G" writes it in the C locale, whatever the C library's
// locale is: fixed or exponent form, that many significant digits, no
// trailing zeros, a point. Exponents have at least two digits (E+07, E-05).
QString formatG(double value, int digits)
{
    // to_chars would write a minus before a negative zero, so zero is caught before it.
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0
    char buffer[64];
    // In general format the precision counts significant digits and trailing zeros are dropped:
    // 12345678 at 7 digits gives 1.234568e+07, which is upper-cased to 1.234568E+07.
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return QString::fromLatin1(buffer, r.ptr - buffer).toUpper();
}

QString withLocalePoint(QString text)
{
    const QString sep = QLocale().decimalPoint();
    if (sep != QLatin1String("."))
        text.replace(QLatin1Char('.'), sep);
    return text;
}

// Narrowing to float first makes the single texts show what a single-precision property holds, not
// the wider double passed in.
float asSingle(double value) { return static_cast<float>(value); }

} // namespace

QString singleText(double value) { return withLocalePoint(formatG(asSingle(value), 7)); }

QString doubleText(double value) { return withLocalePoint(formatG(value, 15)); }

QString singleJavaText(double value) { return formatG(asSingle(value), 7); }

QString doubleJavaText(double value) { return formatG(value, 15); }

QString javaNumberText(const QString& text)
{
    const QString sep = QLocale().decimalPoint();
    double value = 0;
    // The text comes back unchanged when the locale already uses a point, when the separator does
    // not occur, or when the text does not parse; only then is each separator replaced, so a
    // German "1,5" becomes "1.5".
    if (sep == QLatin1String(".") || !text.contains(sep) || !parseNumber(text, &value))
        return text;
    QString java = text;
    return java.replace(sep, QLatin1String("."));
}

QString intText(int64_t value) { return QString::number(value); }

namespace {

// A whole number of up to nine digits with an optional minus, the form the
// project file stores positions and sizes in: read directly, to the value
// the general reading gives ("-0" is a negative zero there too).
bool wholeNumber(const QString& t, double* value)
{
    const qsizetype n = t.size();
    // Only a minus is taken here; "+5" falls through to the general pattern.
    const qsizetype start = n > 0 && t[0] == u'-' ? 1 : 0;
    // Nine digits keep the value below 1e9, inside int, so the loop below cannot overflow.
    if (n - start < 1 || n - start > 9)
        return false;
    int whole = 0;
    for (qsizetype i = start; i < n; ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        whole = whole * 10 + (c - u'0');
    }
    *value = start ? -double(whole) : double(whole);
    return true;
}

} // namespace

bool parseNumber(const QString& text, double* value)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (wholeNumber(t, value))
        return true;
    QString sep = QLocale().decimalPoint();
    if (sep != QLatin1String("."))
        t.replace(sep, QLatin1String("."));
    // Only plain decimal forms: sign, digits, one point, an exponent.
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!pattern.match(t).hasMatch())
        return false;
    bool ok = false;
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return false;
    *value = v;
    return true;
}

QString booleanWord(bool value)
{
    // Only the language is checked, so German in any country gives Wahr/Falsch.
    if (QLocale().language() == QLocale::German)
        return value ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

namespace {

double toNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? -1.0 : 0.0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString: {
        double v = 0;
        // A text is read as a number first, so "1" and "0" count as numbers before the words are
        // tried; the words are compared without regard to case, so "WAHR" and "True" both give -1.
        QString t = value.toString().trimmed();
        if (parseNumber(t, &v))
            return v;
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("wahr"), Qt::CaseInsensitive) == 0)
            return -1.0;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("falsch"), Qt::CaseInsensitive) == 0)
            return 0.0;
        // Any other text, an empty one included, is a type mismatch.
        throw RuntimeError::typeMismatch();
    }
    default:
        // Other types, an empty QVariant among them, fail as well.
        throw RuntimeError::typeMismatch();
    }
}

} // namespace

QString valueToText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return booleanWord(value.toBool());
    case QMetaType::Double:
        return doubleText(value.toDouble());
    case QMetaType::Float:
        return singleText(value.toFloat());
    case QMetaType::QString:
        return value.toString();
    // An empty QVariant gives an empty text here, while the numeric conversions reject it.
    case QMetaType::UnknownType:
        return QString();
    default:
        // Remaining types such as int print as whole numbers; a type without an integer conversion
        // fails.
        if (value.canConvert<qlonglong>())
            return intText(value.toLongLong());
        throw RuntimeError::typeMismatch();
    }
}

int16_t valueToInt16(const QVariant& value) { return toInt16(toNumber(value)); }

int32_t valueToInt32(const QVariant& value) { return toInt32(toNumber(value)); }

double valueToDouble(const QVariant& value) { return toNumber(value); }

float valueToSingle(const QVariant& value)
{
    double v = toNumber(value);
    // The check comes before narrowing, so 1e39 fails with overflow instead of becoming infinity.
    if (std::fabs(v) > std::numeric_limits<float>::max())
        throw RuntimeError::overflow();
    return static_cast<float>(v);
}

// Any non-zero number, 0.5 for instance, is true.
bool valueToBool(const QVariant& value) { return toNumber(value) != 0.0; }

} // namespace platform
