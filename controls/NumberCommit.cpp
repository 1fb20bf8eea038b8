/*
 * Reads a typed number with either "," or "." as its decimal point and writes it back in the
 * grid's form, with "." as the point.
 */
#include "controls/NumberCommit.h"

#include "platform/NumberText.h"

#include <QLocale>

namespace vantrel {

namespace {

bool readNumber(const QString& typed, double* value)
{
    QString text = typed;
    // The comma becomes a point before parsing, so "1,5" reads as 1.5.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return platform::parseNumber(text, value);
}

} // namespace

bool NumberCommit::isNumber(const QString& typed)
{
    double value = 0;
    return readNumber(typed, &value);
}

QString NumberCommit::committedText(const QString& typed)
{
    double value = 0;
    if (!readNumber(typed, &value))
        return QStringLiteral("0");
    QString text = platform::doubleText(value);
    // The system's decimal point in the number text is turned into ".", so the committed text is
    // the same under every number format.
    text.replace(QLocale().decimalPoint(), QStringLiteral("."));
    return text;
}

} // namespace vantrel
