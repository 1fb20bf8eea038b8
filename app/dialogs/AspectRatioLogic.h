#pragma once
// What the project-settings dialog does with the texts of its two size
// boxes: the width-to-height ratio, the linked update of the other box
// while the ratio is kept, and the values that "Übernehmen" stores.
//
// Numbers are read in the program's default locale (its decimal and
// thousands separators, a sign and an exponent); whole numbers are rounded
// halves to even and must fit 16 bits. Nothing here divides by zero or
// overflows: a result without a valid value changes nothing.
#include <QString>
#include <cstdint>
#include <optional>

namespace app {

class AspectRatioLogic
{
public:
    // The size stored when the dialog opened; the ratio is width / height
    // (undefined, 0, for a height of 0).
    AspectRatioLogic(int16_t storedWidth, int16_t storedHeight);

    double AspectRatio() const { return m_ratio; }

    // The keep-ratio box was clicked or got a key: the ratio of the two
    // texts as whole numbers. It stays as it was while either text is no
    // whole number or the height is 0.
    void takeRatio(const QString& widthText, const QString& heightText);

    // What a change of one box while the ratio is kept writes: its own text
    // when it held no number (the stored size), and the other box's text,
    // which is absent when the result has no valid 16-bit value.
    struct Update
    {
        std::optional<QString> ownText;
        std::optional<QString> otherText;
    };
    Update widthChanged(const QString& widthText) const;
    Update heightChanged(const QString& heightText) const;

    // The size "Übernehmen" stores, or nothing when a box holds no whole
    // 16-bit number or a size below 1.
    struct Size
    {
        int16_t width;
        int16_t height;
    };
    static std::optional<Size> acceptedSize(const QString& widthText, const QString& heightText);

    // The sizes "Übernehmen" stores, in pixels.
    static constexpr int MinSize = 1;
    static constexpr int MaxSize = 32767;
    // Why "Übernehmen" cannot store a size box's text, naming the box
    // ("Breite", "Höhe"), what it holds and the allowed range; none when it
    // holds a size that is stored.
    static std::optional<QString> sizeRefusal(const QString& box, const QString& text);

    // A text as a number in the default locale; an empty text is none.
    static std::optional<double> number(const QString& text);
    // A text as a whole 16-bit number, rounded halves to even.
    static std::optional<int16_t> wholeNumber(const QString& text);
    // A value rounded halves to even when it fits 16 bits.
    static std::optional<int16_t> rounded16(double value);
    // Plain decimal, as the boxes show numbers.
    static QString text(int16_t value);

private:
    enum class Side { Width, Height };
    Update changed(Side side, const QString& ownText) const;

    int16_t m_storedWidth;
    int16_t m_storedHeight;
    double m_ratio = 0.0;
};

} // namespace app
