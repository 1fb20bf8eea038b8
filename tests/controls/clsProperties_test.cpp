/*
 * Checks clsProperties and clsProperty: the value each property type gets when Add is given none,
 * lookup by key or by position, the errors raised for positions out of range, exact key matching
 * where the first of two equal keys wins, removal and clearing, parameter slots 0 to 3, and the
 * limit of 32767 items. errorNumber turns a thrown RuntimeError into its number, so each failure
 * can be compared on one line.
 */
#include "controls/clsCategory.h"
#include "controls/clsProperties.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <type_traits>

using namespace vantrel;

namespace {

// Returns the number of the RuntimeError that call throws, or 0 when call returns normally; other
// exception types pass through.
int errorNumber(const std::function<void()>& call)
{
    try {
        call();
    } catch (const platform::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

struct DefaultCase
{
    PropertyType type;
    QVariant expected;
};

class PropertyDefault : public ::testing::TestWithParam<DefaultCase>
{};

TEST_P(PropertyDefault, AddWithoutValueStoresTheTypesDefault)
{
    clsProperties list;
    const auto p = list.Add("k", "c", GetParam().type);
    // The type is compared apart from the value, so the numeric defaults must be qint16 and not
    // just any zero.
    EXPECT_EQ(p->Value().typeId(), GetParam().expected.typeId());
    EXPECT_EQ(p->Value(), GetParam().expected);
}

// tBoolean defaults to true, and tFile to an invalid QVariant with no value at all.
INSTANTIATE_TEST_SUITE_P(Types, PropertyDefault,
                         ::testing::Values(DefaultCase{tString, QString()}, DefaultCase{tNumber, QVariant::fromValue<qint16>(0)},
                                           DefaultCase{tBoolean, true}, DefaultCase{tEnum, QVariant::fromValue<qint16>(0)},
                                           DefaultCase{tCollection, QString()}, DefaultCase{tFile, QVariant()}),
    testsupport::caseNames([](const auto& c) { return "Type" + testsupport::num(c.type); }));

TEST(clsProperties, GivenValueIsStoredUnchangedAndAMissingOneStaysMissingThroughTheCategory)
{
    clsCategory category;
    // A tNumber given the text "1.5" keeps it as text; Add does not convert the value.
    category.AddProperty("a", "A", tNumber, QVariant(QStringLiteral("1.5")));
    category.AddProperty("f", "F", tFile);
    EXPECT_EQ(category.Properties()->GetProperty("a")->Value(), QVariant(QStringLiteral("1.5")));
    EXPECT_FALSE(category.Properties()->GetProperty("f")->Value().isValid());
    // A category built directly starts closed, unlike one added through clsCategories::Add with
    // the default argument.
    EXPECT_FALSE(category.Opened());
}

TEST(clsProperties, EmptyListHasNoPositionZeroAndFailsBeyondCount)
{
    clsProperties list;
    EXPECT_EQ(list.Count(), 0);
    // Position 0 gives null rather than an error, even on an empty list.
    EXPECT_EQ(list.GetProperty(0), nullptr);
    // Position 1 on an empty list and position -1 both fail with 9.
    EXPECT_EQ(errorNumber([&] { list.GetProperty(1); }), 9);
    EXPECT_EQ(errorNumber([&] { list.GetProperty(-1); }), 9);
    // 40000, which is above 32767, fails with 6 instead of 9.
    EXPECT_EQ(errorNumber([&] { list.GetProperty(40000); }), 6);
    // An unknown key that is not a number gives null, not an error.
    EXPECT_EQ(list.GetProperty("nothing"), nullptr);
}

struct PositionCase
{
    QVariant key;
    int position;
};

class NumericKey : public ::testing::TestWithParam<PositionCase>
{};

// Keys written in the German number format, as the collection editor writes
// them, and plain numbers: both are positions, halves to even.
TEST_P(NumericKey, IsAPositionRoundedHalfToEven)
{
    clsProperties list;
    // The keys are "10" to "50", so the key found is ten times the position that was looked up.
    for (int i = 1; i <= 5; ++i)
        list.Add(QString::number(i * 10), "c", tString);
    const auto p = list.GetProperty(GetParam().key);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Key(), QString::number(GetParam().position * 10));
}

// 0.6 and 1.4 round to 1, 2.5 to 2 and 3.5 to 4. "0,666666666666667" takes the comma as the
// decimal point and rounds to 1. A number surrounded by spaces still counts.
INSTANTIATE_TEST_SUITE_P(Keys, NumericKey,
                         ::testing::Values(PositionCase{0.6, 1}, PositionCase{1.4, 1}, PositionCase{2.5, 2}, PositionCase{3.5, 4},
                                           PositionCase{QStringLiteral("0,666666666666667"), 1},
                                           PositionCase{QStringLiteral("1,66666666666667"), 2},
                                           PositionCase{QStringLiteral("2"), 2}, PositionCase{QStringLiteral(" 3 "), 3},
                                           PositionCase{QVariant::fromValue<qint16>(5), 5}),
    testsupport::caseNames([](const auto& c) { return "Key" + c.key.toString(); }));

TEST(clsProperties, ANumericTextIsAPositionEvenWhenAnItemHasThatKey)
{
    clsProperties list;
    list.Add("x", "X", tString);
    list.Add("1", "One", tString);
    // "1" means position 1, the item keyed "x", even though the second item's key is "1".
    EXPECT_EQ(list.GetProperty("1")->Key(), "x");
}

TEST(clsProperties, KeysCompareExactlyAndTheFirstOfTwoWins)
{
    clsProperties list;
    const auto first = list.Add("Caption", "first", tString);
    list.Add("Caption", "second", tString);
    // Matching is exact and case-sensitive, and the first of the two equal keys is returned.
    EXPECT_EQ(list.GetProperty("Caption"), first);
    EXPECT_EQ(list.GetProperty("caption"), nullptr);

    // Remove takes out only the first match, leaving "second" as the only item.
    list.Remove("Caption");
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetProperty(1)->Caption(), "second");
    // Removing an unknown key neither fails nor changes the count.
    list.Remove("unknown");
    EXPECT_EQ(list.Count(), 1);
}

TEST(clsProperties, ARemovedPropertyStaysUsableForItsHolder)
{
    clsProperties list;
    auto held = list.Add("a", "A", tString, QVariant(QStringLiteral("v")));
    // Clear drops the list's hold only; the property handed out by Add can still be read and
    // written.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    held->setValue(QStringLiteral("w"));
    EXPECT_EQ(held->Value().toString(), "w");
    EXPECT_EQ(held->Key(), "a");
}

// An index outside the enumerators must still be a value of the type.
static_assert(std::is_same_v<std::underlying_type_t<ParameterType>, int>);

TEST(clsProperty, ParameterIndicesOutsideZeroToThreeFail)
{
    // A property built by default has type tString.
    clsProperty p;
    EXPECT_EQ(p.PropType(), tString);
    p.SetParameter(pCDLFilter, "x|*.x");
    EXPECT_EQ(p.Parameter(pCDLFilter), "x|*.x");
    // A slot that was never set reads as empty text.
    EXPECT_EQ(p.Parameter(pEnum), "");
    // Index 4 on setting and -1 on reading both fail with 9.
    EXPECT_EQ(errorNumber([&] { p.SetParameter(static_cast<ParameterType>(4), "x"); }), 9);
    EXPECT_EQ(errorNumber([&] { p.Parameter(static_cast<ParameterType>(-1)); }), 9);
}

TEST(clsProperties, TheFullListRefusesOneMoreAndStaysUnchanged)
{
    clsProperties list;
    // Equal keys are accepted, so 32767 Adds fill the list. The next Add fails with 6 and leaves
    // the count as it was.
    for (int i = 0; i < 32767; ++i)
        list.Add("k", "c", tString);
    EXPECT_EQ(errorNumber([&] { list.Add("k", "c", tString); }), 6);
    EXPECT_EQ(list.Count(), 32767);
}
