/*
 * Tests the bounds that RadioButtonFields puts on the fields of a radio-button entry. An option
 * group's value is entries joined by NUL characters, with each entry's fields split by '|'. fault
 * with a field index says whether a text is accepted and, if not, why. The parameterised test
 * checks that this verdict matches whether dOptionsgruppe::setOptionButtons fails, both directly
 * and inside a RepaintBatch. held clamps out-of-range numbers and reports each change, and kept
 * rounds only the place fields.
 */
#include "components/RadioButtonFields.h"

#include "ComponentTestSupport.h"
#include "components/RepaintBatch.h"
#include "components/cRadioButton.h"
#include "components/dOptionsgruppe.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using components::cRadioButton;
using components::RadioButtonFields;
using componenttest::failureOf;

namespace {

// ---------------------------------------------------------------- one rule

struct BoundCase
{
    const char* name;
    int field;
    const char* text;
    // Whether the text lies within the field's range; a false value expects failure code 6 from
    // the group.
    bool held;
};

// Lets gtest print a case by its name in failure messages.
std::ostream& operator<<(std::ostream& os, const BoundCase& c) { return os << c.name; }

class RadioButtonBoundTest : public ::testing::TestWithParam<BoundCase>
{
};

// Takes a fixed entry whose fields are all in range and replaces one of them, so a case's fault
// comes from that field alone. field indexes the seven-element list, so it must be one of the
// cRadioButton field constants below seven.
QString entryWith(int field, const QString& text)
{
    QStringList fields{"a", "x", "150", "20", "0", "0", "false"};
    fields[field] = text;
    return fields.join('|');
}

// The field check says what the group's reading of the entry does, in a
// repaint and in a repaint batch (as the reader reads) alike.
TEST_P(RadioButtonBoundTest, TheCheckAgreesWithTheGroupsReading)
{
    const BoundCase& c = GetParam();
    const QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(RadioButtonFields::fault(c.field, text).isEmpty(), c.held);

    components::dOptionsgruppe group;
    group.resize(200, 100);
    // The expected code is 0 for an accepted text and 6 for a rejected one, on the group that
    // paints directly.
    EXPECT_EQ(failureOf([&] { group.setOptionButtons(entryWith(c.field, text)); }), c.held ? 0 : 6);
    components::dOptionsgruppe batched;
    EXPECT_EQ(failureOf([&] {
                  // The batch lives only inside the lambda, so any work deferred to the batch's
                  // end happens before failureOf returns and is covered by the same check.
                  components::RepaintBatch batch;
                  batched.setOptionButtons(entryWith(c.field, text));
              }),
              c.held ? 0 : 6);
}

// Each bound is probed at its limit and one past it. Left's top is 32743 rather than 32767, and
// Height's bottom is -32752. Fractions are judged after rounding half to even: 32743.4 stays
// inside, 32743.5 rounds to 32744 and fails, and -32768.5 rounds to -32768 and is held. Caption
// and name accept any text, even a number beyond range.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadioButtonBoundTest,
    ::testing::Values(
        BoundCase{"WidthTop", cRadioButton::WidthField, "32767", true},
        BoundCase{"WidthBeyondTop", cRadioButton::WidthField, "32768", false},
        BoundCase{"WidthBottom", cRadioButton::WidthField, "-32768", true},
        BoundCase{"WidthBeyondBottom", cRadioButton::WidthField, "-32769", false},
        BoundCase{"HeightTop", cRadioButton::HeightField, "32767", true},
        BoundCase{"HeightBottom", cRadioButton::HeightField, "-32752", true},
        BoundCase{"HeightBeyondBottom", cRadioButton::HeightField, "-32753", false},
        BoundCase{"LeftTop", cRadioButton::LeftField, "32743", true},
        BoundCase{"LeftBeyondTop", cRadioButton::LeftField, "32744", false},
        BoundCase{"LeftAtSixteenBits", cRadioButton::LeftField, "32767", false},
        BoundCase{"LeftBottom", cRadioButton::LeftField, "-32768", true},
        BoundCase{"LeftBeyondBottom", cRadioButton::LeftField, "-32769", false},
        BoundCase{"LeftFractionBelowTheHalf", cRadioButton::LeftField, "32743.4", true},
        BoundCase{"LeftHalfToTheEvenBeyond", cRadioButton::LeftField, "32743.5", false},
        BoundCase{"TopTop", cRadioButton::TopField, "32767", true},
        BoundCase{"TopBeyondTop", cRadioButton::TopField, "32768", false},
        BoundCase{"TopBeyondSixteenBits", cRadioButton::TopField, "65535", false},
        BoundCase{"TopAtInt", cRadioButton::TopField, "2147483647", false},
        BoundCase{"TopBeyondInt", cRadioButton::TopField, "99999999999", false},
        BoundCase{"TopBottomHalf", cRadioButton::TopField, "-32768.5", true},
        BoundCase{"CaptionAnyText", cRadioButton::CaptionField, "99999999999", true},
        BoundCase{"NameAnyText", cRadioButton::NameField, "-32769", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The message is compared exactly, its CRLF included. It quotes the value and names the field's
// whole range, both for a value out of range and for one that is not a number.
TEST(RadioButtonFields, TheFaultNamesTheRangeOfTheField)
{
    EXPECT_EQ(RadioButtonFields::fault(cRadioButton::LeftField, QStringLiteral("32768")),
              QStringLiteral("Der Wert \u201e32768\u201c liegt au\u00dferhalb des erlaubten Bereichs.\r\n"
                             "Erlaubt sind Zahlen von -32768 bis 32743 (Pixel)."));
    EXPECT_EQ(RadioButtonFields::fault(cRadioButton::HeightField, QStringLiteral("x")),
              QStringLiteral("Der Wert \u201ex\u201c ist keine Zahl.\r\n"
                             "Erlaubt sind Zahlen von -32752 bis 32767 (Pixel)."));
    // The value's fault names the button and the field.
    EXPECT_EQ(RadioButtonFields::fault(QStringLiteral("a|x|150|20|0|0|false") + QChar(0) +
                                       QStringLiteral("b|y|150|20|0|32768|false")),
              QStringLiteral("Radioknopf 2, Oben: ") +
                  RadioButtonFields::fault(cRadioButton::TopField, QStringLiteral("32768")));
    // A value whose every field is held gives an empty fault.
    EXPECT_EQ(RadioButtonFields::fault(QStringLiteral("a|x|150|20|0|0|false")), QString());
}

TEST(RadioButtonFields, HeldBringsEachFieldToItsNearestBoundAndSaysWhich)
{
    std::vector<RadioButtonFields::Adjustment> adjusted;
    // The width 1.5, the capitalised False and the empty entry after the NUL all pass, so held
    // returns the value unchanged and records nothing.
    const QString inRange = QStringLiteral("a|x|1.5|20|0|0|False") + QChar(0) + QStringLiteral("");
    EXPECT_EQ(RadioButtonFields::held(inRange, adjusted), inRange);
    EXPECT_TRUE(adjusted.empty());

    const QString value = QStringLiteral("a|x|150|20|0|0|false") + QChar(0) + QStringLiteral("b|y|70000|20|-40000|0|true");
    // Each out-of-range number moves to its nearest bound: width 70000 becomes 32767 and left
    // -40000 becomes -32768; the first entry is kept as it is.
    EXPECT_EQ(RadioButtonFields::held(value, adjusted),
              QStringLiteral("a|x|150|20|0|0|false") + QChar(0) + QStringLiteral("b|y|32767|20|-32768|0|true"));
    // One adjustment per changed field, in field order. Each carries the 0-based entry index (1
    // here, while fault counts from 1), the button's name, and the text before and after.
    ASSERT_EQ(adjusted.size(), 2u);
    EXPECT_EQ(adjusted[0].entry, 1);
    EXPECT_EQ(adjusted[0].name, QStringLiteral("b"));
    EXPECT_EQ(adjusted[0].field, cRadioButton::WidthField);
    EXPECT_EQ(adjusted[0].from, QStringLiteral("70000"));
    EXPECT_EQ(adjusted[0].to, QStringLiteral("32767"));
    EXPECT_EQ(adjusted[1].field, cRadioButton::LeftField);
    EXPECT_EQ(adjusted[1].to, QStringLiteral("-32768"));
}

// What the group keeps of a typed field: a place with a fraction as the
// whole number the preview reads it as; sizes and other fields as typed.
TEST(RadioButtonFields, KeptRoundsOnlyThePlaces)
{
    // Place fields are rounded half to even: 9.5 becomes 10 and -2.5 becomes -2. A whole place
    // keeps its typed form, leading zero included, and the width and caption keep their fraction.
    EXPECT_EQ(RadioButtonFields::kept(cRadioButton::LeftField, QStringLiteral("9.5")), QStringLiteral("10"));
    EXPECT_EQ(RadioButtonFields::kept(cRadioButton::TopField, QStringLiteral("-2.5")), QStringLiteral("-2"));
    EXPECT_EQ(RadioButtonFields::kept(cRadioButton::LeftField, QStringLiteral("08")), QStringLiteral("08"));
    EXPECT_EQ(RadioButtonFields::kept(cRadioButton::WidthField, QStringLiteral("150.5")), QStringLiteral("150.5"));
    EXPECT_EQ(RadioButtonFields::kept(cRadioButton::CaptionField, QStringLiteral("0.5")), QStringLiteral("0.5"));
}

} // namespace
