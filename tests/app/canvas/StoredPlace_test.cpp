/*
 * Checks StoredPlace::asStored, which turns a typed property value into the value the project file
 * keeps. Left, Top, Width and Height become whole numbers, and other properties pass through
 * unchanged. A Left too large for a 32-bit int raises platform::RuntimeError. For OptionButtons
 * the value is a list of entries separated by NUL characters, each made of '|'-separated fields,
 * and only the fifth and sixth fields are rounded. Both groups are parameterised suites whose case
 * names become the test names.
 */
#include "app/canvas/StoredPlace.h"

#include "platform/RuntimeError.h"

#include <QStringList>
#include <gtest/gtest.h>

using app::StoredPlace;

namespace {

// ---------------------------------------------------------------- place and size

struct PlaceCase
{
    // Case label, printed by operator<< and used as the generated test name.
    const char* name;
    // Property name handed to asStored, such as Left, Width or Caption.
    const char* property;
    // Input as typed: mostly text, once a double (7.5) to show that a number is accepted as well
    // as text.
    QVariant typed;
    // Expected result; an int here is enough, since the check compares text.
    QVariant stored;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const PlaceCase& c) { return os << c.name; }

class StoredPlaceTest : public ::testing::TestWithParam<PlaceCase>
{
};

// Rounded as the project file stores a place: the single-precision value to
// the nearest whole number, a half to the even one.
TEST_P(StoredPlaceTest, IsWhatTheFileWillHold)
{
    const PlaceCase& c = GetParam();
    const QVariant stored = StoredPlace::asStored(QString::fromLatin1(c.property), c.typed);
    // Compared through toString, so the Caption case checks the text comes back unchanged and the
    // numeric cases need no exact QVariant type.
    EXPECT_EQ(stored.toString(), c.stored.toString());
}

// Worked examples: 13.5 lies halfway between 13 and 14 and goes to the even 14, while 12.5 goes to
// 12. Floats above 16777216 are spaced 2 apart, so 16777216.6 is already 16777216 before any
// rounding.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredPlaceTest,
    ::testing::Values(PlaceCase{"Whole", "Left", QStringLiteral("13"), 13},
                      PlaceCase{"HalfUpToEven", "Left", QStringLiteral("13.5"), 14},
                      PlaceCase{"HalfDownToEven", "Left", QStringLiteral("12.5"), 12},
                      PlaceCase{"HalfToZero", "Top", QStringLiteral("0.5"), 0},
                      PlaceCase{"NegativeHalf", "Top", QStringLiteral("-2.5"), -2},
                      PlaceCase{"AlmostWhole", "Top", QStringLiteral("3.999999"), 4},
                      // the single-precision place first: 16777216.6 is 16777216 there, not 16777217
                      PlaceCase{"SinglePrecision", "Left", QStringLiteral("16777216.6"), 16777216},
                      PlaceCase{"NumberNotText", "Left", 7.5, 8},
                      // a size as the whole pixels the component takes, which the record holds
                      PlaceCase{"SizeHalfDownToEven", "Width", QStringLiteral("120.5"), 120},
                      PlaceCase{"SizeHalfUpToEven", "Height", QStringLiteral("13.5"), 14},
                      PlaceCase{"SizeFraction", "Width", QStringLiteral("7.25"), 7},
                      PlaceCase{"OtherProperty", "Caption", QStringLiteral("0.5"), QStringLiteral("0.5")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredPlace, APlaceTheFileCannotHoldFails)
{
    try {
        // 2147483648 is one more than the largest 32-bit int, so this Left cannot be held and
        // asStored must throw.
        StoredPlace::asStored(QStringLiteral("Left"), QStringLiteral("2147483648"));
        // Reached only when nothing was thrown; FAIL ends the test here.
        FAIL() << "no failure";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

// ---------------------------------------------------------------- radio buttons

struct RadioCase
{
    const char* name;
    // Entries of one OptionButtons value, joined with NUL characters before the call.
    QStringList typed;
    QStringList stored;
};

std::ostream& operator<<(std::ostream& os, const RadioCase& c) { return os << c.name; }

class RadioPlaceTest : public ::testing::TestWithParam<RadioCase>
{
};

TEST_P(RadioPlaceTest, LeftAndTopAreRoundedTheRestStays)
{
    const RadioCase& c = GetParam();
    // NUL-separated like the stored OptionButtons text; an empty list gives an empty string, which
    // is the NoButtons case.
    const QString typed = c.typed.join(QChar(0));
    EXPECT_EQ(StoredPlace::asStored(QStringLiteral("OptionButtons"), typed).toString(), c.stored.join(QChar(0)));
}

// Fields five and six are rounded only when they carry a fraction: 08 and -0 stay as typed, while
// 2.5 and -3.5 go to 2 and -4. Text such as links is left alone, as are whole numbers past int
// range such as 99999999999, where a plain Left would fail. A short entry rounds whatever fields
// it has, and an empty entry is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadioPlaceTest,
    ::testing::Values(
        RadioCase{"NoButtons", {}, {}},
        RadioCase{"WholePlacesStayAsTyped", {"a|x|150|20|08|-0|False"}, {"a|x|150|20|08|-0|False"}},
        RadioCase{"FractionsRounded", {"a|x|150|20|0.5|3.999999|false"}, {"a|x|150|20|0|4|false"}},
        RadioCase{"HalvesToEven", {"a|x|150|20|2.5|-3.5|false"}, {"a|x|150|20|2|-4|false"}},
        // width and height are sizes: the Java text copies them as they stand
        RadioCase{"SizesKeepTheirFractions", {"a|x|150.5|20.5|1|1|false"}, {"a|x|150.5|20.5|1|1|false"}},
        RadioCase{"OnlyTheEntryWithAFraction",
                  {"a|x|150|20|0|0|False", "b|y|150|20|7.25|0|False"},
                  {"a|x|150|20|0|0|False", "b|y|150|20|7|0|False"}},
        RadioCase{"WholeBeyondInt", {"a|x|150|20|99999999999|1e20|false"}, {"a|x|150|20|99999999999|1e20|false"}},
        RadioCase{"NoNumberStays", {"a|x|150|20|links|0.5|false"}, {"a|x|150|20|links|0|false"}},
        RadioCase{"ShortEntryRoundsWhatItHas", {"a|x|150|20|0.5"}, {"a|x|150|20|0"}},
        RadioCase{"EmptyEntryStays", {"", "a|x|150|20|0.5|0|false"}, {"", "a|x|150|20|0|0|false"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
