/*
 * Keeps the size stored when the dialog opened, along with a width/height ratio. Box texts become
 * numbers through number, wholeNumber and rounded16, and each of these returns nothing rather than
 * an invalid value. takeRatio resets the ratio from the two boxes, and changed computes the linked
 * box from the one that was edited. acceptedSize and sizeRefusal judge the accepted values with
 * the same parsing and the same lower bound, so a text one of them refuses is refused by the
 * other.
 */
#include "app/dialogs/AspectRatioLogic.h"

#include "platform/Rounding.h"

#include <QLocale>
#include <cmath>

namespace app {

namespace {

// A ratio of 0 (from a height of 0) turns off the linked update in changed.
bool validRatio(double ratio) { return std::isfinite(ratio) && ratio != 0.0; }

} // namespace

AspectRatioLogic::AspectRatioLogic(int16_t storedWidth, int16_t storedHeight)
    : m_storedWidth(storedWidth), m_storedHeight(storedHeight)
{
    // A stored height of 0 leaves the ratio at 0, so there are no linked updates until takeRatio
    // finds a usable pair.
    if (storedHeight != 0)
        m_ratio = static_cast<double>(storedWidth) / storedHeight;
}

std::optional<double> AspectRatioLogic::number(const QString& text)
{
    bool ok = false;
    // QLocale() is the default locale at the moment of the call, so "1,5" reads as 1.5 under a
    // German default locale.
    const double value = QLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int16_t> AspectRatioLogic::rounded16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double r = platform::roundHalfEven(value);
    // The range is checked after rounding: 32767.4 rounds to 32767 and passes, while 32767.6
    // rounds to 32768 and fails.
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int16_t> AspectRatioLogic::wholeNumber(const QString& text)
{
    const std::optional<double> value = number(text);
    if (!value)
        return std::nullopt;
    return rounded16(*value);
}

QString AspectRatioLogic::text(int16_t value) { return QString::number(value); }

void AspectRatioLogic::takeRatio(const QString& widthText, const QString& heightText)
{
    const std::optional<int16_t> width = wholeNumber(widthText);
    const std::optional<int16_t> height = wholeNumber(heightText);
    // A height of 0 is skipped because it would make the ratio a division by zero.
    if (!width || !height || *height == 0)
        return;
    m_ratio = static_cast<double>(*width) / *height;
}

AspectRatioLogic::Update AspectRatioLogic::changed(Side side, const QString& ownText) const
{
    Update update;
    std::optional<double> value = number(ownText);
    if (!value) {
        // An unreadable text is replaced by the stored size, which also drives the other box. With
        // a stored 800 x 600 and a ratio of 4/3, "abc" in the width box gives "800" as its own
        // text and "600" as the other.
        const int16_t stored = side == Side::Width ? m_storedWidth : m_storedHeight;
        update.ownText = text(stored);
        value = stored;
    }
    if (!validRatio(m_ratio))
        return update;
    // A width edit divides by the ratio and a height edit multiplies by it. With a ratio of 1.5, a
    // width of 300 gives a height of 200, and a height of 200 gives a width of 300.
    const double other = side == Side::Width ? *value / m_ratio : *value * m_ratio;
    // A result outside 16 bits, such as a height of 30000 at ratio 2 giving 60000, leaves
    // otherText absent.
    if (const std::optional<int16_t> result = rounded16(other))
        update.otherText = text(*result);
    return update;
}

AspectRatioLogic::Update AspectRatioLogic::widthChanged(const QString& widthText) const
{
    return changed(Side::Width, widthText);
}

AspectRatioLogic::Update AspectRatioLogic::heightChanged(const QString& heightText) const
{
    return changed(Side::Height, heightText);
}

std::optional<AspectRatioLogic::Size> AspectRatioLogic::acceptedSize(const QString& widthText,
                                                                      const QString& heightText)
{
    const std::optional<int16_t> width = wholeNumber(widthText);
    const std::optional<int16_t> height = wholeNumber(heightText);
    // Zero and negative sizes are refused; nothing above MaxSize can occur, since wholeNumber
    // already limits values to 16 bits.
    if (!width || !height || *width < MinSize || *height < MinSize)
        return std::nullopt;
    return Size{*width, *height};
}

std::optional<QString> AspectRatioLogic::sizeRefusal(const QString& box, const QString& text)
{
    QString what;
    // The checks run from empty to not a number to out of range, so a box holding only spaces is
    // reported as missing.
    if (text.trimmed().isEmpty()) {
        what = QStringLiteral("Die %1 fehlt.").arg(box);
    } else if (!number(text)) {
        what = QStringLiteral("Die %1 \u201E%2\u201C ist keine Zahl.").arg(box, text);
    } else {
        const std::optional<int16_t> value = wholeNumber(text);
        if (value && *value >= MinSize)
            return std::nullopt;
        what = QStringLiteral("Die %1 \u201E%2\u201C liegt au\u00DFerhalb des erlaubten Bereichs.").arg(box, text);
    }
    return what + QStringLiteral("\r\nErlaubt sind ganze Zahlen von %1 bis %2 (Pixel).").arg(MinSize).arg(MaxSize);
}

} // namespace app
