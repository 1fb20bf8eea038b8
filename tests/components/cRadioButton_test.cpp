/*
 * Checks cRadioButton, a plain record of name, caption, size, position and selection. It covers
 * the default object, setters that store any value, and fromEntry, which reads seven
 * pipe-separated fields in the order name, caption, width, height, left, top, selected. toEntry
 * writes such an entry back unchanged. Parameterised suites pin down how the selected word and the
 * number fields are read, and which error number failureOf reports for entries that do not fit
 * this form.
 */
#include "components/cRadioButton.h"

#include "ComponentTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using components::cRadioButton;
using componenttest::failureOf;

TEST(cRadioButtonTest, StartsEmptyAndStoresWithoutCheck)
{
    cRadioButton b;
    EXPECT_EQ(b.ObjectName(), "");
    EXPECT_FALSE(b.Activated());
    EXPECT_EQ(b.Left(), 0);
    // A negative width and a caption holding the pipe separator are both accepted as given; the
    // setters do no checking.
    b.setWidth(-5);
    b.setCaption(QStringLiteral("a|b"));
    EXPECT_EQ(b.Width(), -5);
    EXPECT_EQ(b.Caption(), "a|b");
}

TEST(cRadioButtonTest, ReadsTheFieldsInEntryOrder)
{
    const cRadioButton b = cRadioButton::fromEntry(QStringLiteral("hatRadio1|Ja|150|20|8|9|true"));
    EXPECT_EQ(b.ObjectName(), "hatRadio1");
    EXPECT_EQ(b.Caption(), "Ja");
    EXPECT_EQ(b.Width(), 150);
    EXPECT_EQ(b.Height(), 20);
    EXPECT_EQ(b.Left(), 8);
    EXPECT_EQ(b.Top(), 9);
    EXPECT_TRUE(b.Activated());
    // A parsed entry written out again gives exactly the text it came from.
    EXPECT_EQ(b.toEntry(), "hatRadio1|Ja|150|20|8|9|true");
}

namespace {

// One text for the selected field and whether it should select the button.
struct SelectedCase
{
    QString field;
    bool selected;
};

class cRadioButtonSelectedTest : public ::testing::TestWithParam<SelectedCase>
{
};

} // namespace

TEST_P(cRadioButtonSelectedTest, OnlyTheWordTrueInAnyCaseSelects)
{
    // Six fixed fields plus the parameter as the seventh, the selected field; leading spaces,
    // other words and numbers all leave it unselected.
    const cRadioButton b = cRadioButton::fromEntry(QStringLiteral("n|c|1|1|1|1|") + GetParam().field);
    EXPECT_EQ(b.Activated(), GetParam().selected) << GetParam().field.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Words, cRadioButtonSelectedTest,
                         ::testing::Values(SelectedCase{"true", true}, SelectedCase{"TRUE", true},
                                           SelectedCase{"True", true}, SelectedCase{"false", false},
                                           SelectedCase{"yes", false}, SelectedCase{"", false},
                                           SelectedCase{" true", false}, SelectedCase{"-1", false},
                                           SelectedCase{"Wahr", false}),
    testsupport::caseNames([](const auto& c) { return c.field; }));

namespace {

// One text for a number field and the integer it should give.
struct NumberCase
{
    QString field;
    int value;
};

class cRadioButtonNumberTest : public ::testing::TestWithParam<NumberCase>
{
};

} // namespace

// German default locale: the decimal separator is the comma.
TEST_P(cRadioButtonNumberTest, NumbersRoundHalfToEven)
{
    // The parameter is placed in the width field. With the comma as decimal separator, 8,5 and
    // -2,5 round to the even neighbour and 9,5 goes up to 10. Surrounding spaces are ignored, and
    // 32767 and -32768 are the ends of the accepted range.
    const cRadioButton b = cRadioButton::fromEntry(QStringLiteral("n|c|") + GetParam().field + "|1|1|1|false");
    EXPECT_EQ(b.Width(), GetParam().value) << GetParam().field.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, cRadioButtonNumberTest,
                         ::testing::Values(NumberCase{"8,5", 8}, NumberCase{"9,5", 10}, NumberCase{"8,6", 9},
                                           NumberCase{"-2,5", -2}, NumberCase{" 7 ", 7},
                                           NumberCase{"32767", 32767}, NumberCase{"-32768", -32768}),
    testsupport::caseNames([](const auto& c) { return "Field" + c.field; }));

namespace {

// An entry that fromEntry must refuse, with the error number expected from it.
struct FailCase
{
    QString entry;
    int error;
};

class cRadioButtonFailTest : public ::testing::TestWithParam<FailCase>
{
};

} // namespace

// failureOf runs the call and yields the error number it fails with, which is compared with the
// case's expectation.
TEST_P(cRadioButtonFailTest, EntriesOutsideTheFormFail)
{
    EXPECT_EQ(failureOf([] { cRadioButton::fromEntry(GetParam().entry); }), GetParam().error)
        << GetParam().entry.toStdString();
}

// Entries with fewer than seven fields give 9, a field that is not a number gives 13, and a number
// outside the 16-bit range gives 6.
INSTANTIATE_TEST_SUITE_P(Entries, cRadioButtonFailTest,
                         ::testing::Values(FailCase{"", 9}, FailCase{"n|c|1|1|1|1", 9}, FailCase{"n", 9},
                                           FailCase{"n|c|x|1|1|1|true", 13}, FailCase{"n|c|1|1|1||true", 13},
                                           FailCase{"n|c|32768|1|1|1|true", 6},
                                           FailCase{"n|c|1|1|-40000|1|true", 6},
                                           // A missing field is found only after the number fields before it.
                                           FailCase{"n|c|x|1", 13}),
    testsupport::caseNames([](const auto& c) { return c.entry; }));
