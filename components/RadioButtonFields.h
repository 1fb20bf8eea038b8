#pragma once
// What a radio group holds in the number fields of a button's entry
// (width, height, left and top): the number read with the locale and
// rounded to the nearest whole number, a half to the even neighbour, within
// the 16 bits the preview reads it in; the preview's own sums (left + 24,
// height - 16) stay within 16 bits too. The group's reading of an entry,
// the collection editor's check of a typed field, the grid and the
// project-file reader all ask this one rule.
#include <QString>
#include <vector>

namespace components {

class RadioButtonFields
{
public:
    struct Range
    {
        int low;
        int high;
    };
    // A field that a button read from an older file held outside its
    // range, and the nearest number the group holds, put in its place.
    struct Adjustment
    {
        int entry; // from 0
        QString name;
        int field;
        QString from;
        QString to;
    };

    // Whether the field (cRadioButton::WidthField ... TopField) is a number.
    static bool isNumber(int field);
    // The whole numbers a number field can hold.
    static Range range(int field);
    // Its caption in the collection editor ("Breite", "Höhe", "Links",
    // "Oben"); "" for other fields.
    static QString caption(int field);

    // Why the group cannot hold `text` in field `field`: a German sentence
    // that names the field's range; "" when it can and for every field that
    // is no number.
    static QString fault(int field, const QString& text);
    // Fails (6, overflow) at the first number field of the entry that the
    // group cannot hold. Missing fields and texts that are no number are the
    // entry's reading's own failures (cRadioButton::fromEntry).
    static void check(const QString& entry);

    // The text the group keeps in a field: a left or top with a fraction
    // becomes its whole number, rounded as the preview reads it, so that the
    // Java text places the button where the preview shows it; every other
    // text stays as it is.
    static QString kept(int field, const QString& text);

    // The same for every button of a value of OptionButtons.
    static QString kept(const QString& optionButtons);

    // Why the group cannot hold the buttons (a value of OptionButtons):
    // "Radioknopf 2, Links: " and the field's fault, for the first field it
    // cannot hold; "" when it can hold them all.
    static QString fault(const QString& optionButtons);

    // The buttons (a value of OptionButtons) with each number field that
    // lies outside its range brought to the nearest number the group holds;
    // each such field is added to `adjusted`. A value without such a field
    // comes back unchanged.
    static QString held(const QString& optionButtons, std::vector<Adjustment>& adjusted);
};

} // namespace components
