/*
 * Applies one rule to the four number fields of a radio button's entry: the text is parsed,
 * rounded half to even, and must lie within the 16-bit range, narrowed for left and height so the
 * preview's sums stay within 16 bits. isNumber, range and caption answer for a single field and
 * feed fault and check. withFields walks every entry of an OptionButtons value and rejoins only
 * the entries whose fields change; kept and held use it to rewrite a value, while the list form of
 * fault stops at the first field that fails.
 */
#include "components/RadioButtonFields.h"

#include "components/EntryFields.h"
#include "components/cRadioButton.h"
#include "platform/Collection.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

#include <cstdint>
#include <limits>

namespace components {

namespace {

// Low and High are the int16_t bounds, -32768 and 32767.
constexpr int Low = std::numeric_limits<int16_t>::min();
constexpr int High = std::numeric_limits<int16_t>::max();
// The preview places the caption at left + 24 and the bullet at
// (height - 16) / 2 (dOptionsgruppe::paint).
constexpr int CaptionOffset = 24;
constexpr int BulletHeight = 16;

// The whole number the group reads a text as; false for a text that is no
// number.
bool wholeNumber(const QString& text, double* whole)
{
    double v = 0;
    if (!platform::parseNumber(text, &v))
        return false;
    *whole = platform::roundHalfEven(v);
    return true;
}

// The buttons (a value of OptionButtons) with each field replaced by what
// `field` makes of it (entry and field from 0, the entry's fields as they
// were); a value in which nothing changes comes back as it is.
template <typename FieldText>
QString withFields(const QString& optionButtons, FieldText field)
{
    // The index i of a field within its entry is what isNumber, range and caption receive as the
    // field number.
    QStringList entries = platform::splitEntries(optionButtons);
    bool changed = false;
    for (int e = 0; e < entries.size(); ++e) {
        const QStringList fields = entryFields(entries[e]);
        QStringList made = fields;
        for (int i = 0; i < fields.size(); ++i)
            made[i] = field(e, fields, i);
        // Only a changed entry is rejoined, and the whole list only when some entry changed, so an
        // unchanged value keeps its exact text, separators included.
        if (made != fields) {
            entries[e] = platform::joinFields(made);
            changed = true;
        }
    }
    return changed ? platform::joinEntries(entries) : optionButtons;
}

} // namespace

bool RadioButtonFields::isNumber(int field)
{
    return field == cRadioButton::WidthField || field == cRadioButton::HeightField ||
           field == cRadioButton::LeftField || field == cRadioButton::TopField;
}

RadioButtonFields::Range RadioButtonFields::range(int field)
{
    // Left stops 24 below High so that left + 24 fits: 32767 - 24 = 32743. Height starts 16 above
    // Low so that height - 16 fits: -32768 + 16 = -32752.
    if (field == cRadioButton::LeftField)
        return {Low, High - CaptionOffset};
    if (field == cRadioButton::HeightField)
        return {Low + BulletHeight, High};
    return {Low, High};
}

QString RadioButtonFields::caption(int field)
{
    switch (field) {
    case cRadioButton::WidthField:
        return QStringLiteral("Breite");
    case cRadioButton::HeightField:
        return QStringLiteral("H\u00f6he");
    case cRadioButton::LeftField:
        return QStringLiteral("Links");
    case cRadioButton::TopField:
        return QStringLiteral("Oben");
    default:
        return QString();
    }
}

QString RadioButtonFields::fault(int field, const QString& text)
{
    // A field that is no number never faults, and it is never parsed.
    if (!isNumber(field))
        return QString();
    const Range r = range(field);
    double v = 0;
    QString what;
    // A text that parses is compared after rounding: in Left, 32743.4 rounds to 32743 and passes,
    // while 32743.6 becomes 32744 and fails.
    if (!wholeNumber(text, &v))
        what = QStringLiteral("Der Wert \u201e%1\u201c ist keine Zahl.").arg(text);
    else if (v < r.low || v > r.high)
        what = QStringLiteral("Der Wert \u201e%1\u201c liegt au\u00dferhalb des erlaubten Bereichs.").arg(text);
    else
        return QString();
    // Both faults get the range line, after a CR LF.
    return what + QStringLiteral("\r\nErlaubt sind Zahlen von %1 bis %2 (Pixel).").arg(r.low).arg(r.high);
}

void RadioButtonFields::check(const QString& entry)
{
    const QStringList fields = entryFields(entry);
    for (int i = 0; i < fields.size(); ++i) {
        double v = 0;
        // A text that is no number is passed over here rather than thrown for, and range(i) is
        // asked only for number fields.
        if (isNumber(i) && wholeNumber(fields[i], &v) && (v < range(i).low || v > range(i).high))
            throw platform::RuntimeError::overflow();
    }
}

QString RadioButtonFields::kept(int field, const QString& text)
{
    double v = 0;
    // Only left and top are rewritten; width, height and any text that does not parse come back as
    // they are.
    if ((field != cRadioButton::LeftField && field != cRadioButton::TopField) || !platform::parseNumber(text, &v))
        return text;
    // Half to even: a left of 3.5 becomes 4 and 2.5 becomes 2, while a whole value such as 7.0
    // keeps its own text.
    const double whole = platform::roundHalfEven(v);
    // Only a number below 2^52 has a fraction, so the whole one fits.
    return whole == v ? text : platform::intText(static_cast<int64_t>(whole));
}

QString RadioButtonFields::kept(const QString& optionButtons)
{
    return withFields(optionButtons, [](int, const QStringList& fields, int i) { return kept(i, fields[i]); });
}

QString RadioButtonFields::fault(const QString& optionButtons)
{
    const QStringList entries = platform::splitEntries(optionButtons);
    for (int e = 0; e < entries.size(); ++e) {
        const QStringList fields = entryFields(entries[e]);
        for (int i = 0; i < fields.size(); ++i) {
            const QString why = fault(i, fields[i]);
            if (!why.isEmpty())
                return QStringLiteral("Radioknopf %1, %2: ").arg(e + 1).arg(caption(i)) + why;
        }
    }
    return QString();
}

QString RadioButtonFields::held(const QString& optionButtons, std::vector<Adjustment>& adjusted)
{
    // adjusted is captured by reference, so the clamped fields of all entries are appended in
    // entry order, then field order.
    return withFields(optionButtons, [&adjusted](int entry, const QStringList& fields, int i) {
        double v = 0;
        if (!isNumber(i) || !wholeNumber(fields[i], &v))
            return fields[i];
        const Range r = range(i);
        if (v >= r.low && v <= r.high)
            return fields[i];
        // Out-of-range values go to the nearer bound: a Left of 40000 becomes 32743, a Height of
        // -40000 becomes -32752.
        const QString to = platform::intText(v < r.low ? r.low : r.high);
        // QStringList::value gives an empty name when the entry is too short to have a name field.
        adjusted.push_back({entry, fields.value(cRadioButton::NameField), i, fields[i], to});
        return to;
    });
}

} // namespace components
