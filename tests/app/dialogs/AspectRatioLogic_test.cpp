/*
 * Tests AspectRatioLogic's rules for the size dialog. wholeNumber reads a text in the current
 * locale and rounds half to even into an int16, or gives nothing. widthChanged and heightChanged
 * derive the other box from the stored ratio. takeRatio and AspectRatio replace and report that
 * ratio, and acceptedSize decides what may be stored. Every case except the last test relies on
 * the German default locale.
 */
#include "app/dialogs/AspectRatioLogic.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using app::AspectRatioLogic;

// Whole numbers as the dialog reads them, in the German default locale.
struct WholeCase
{
    const char* name;
    const char* text;
    int expected; // -99999: no whole number
};

// Lies below -32768, so it can never equal a value that fits in int16_t.
constexpr int None = -99999;

class WholeNumberTest : public ::testing::TestWithParam<WholeCase>
{
};

TEST_P(WholeNumberTest, ReadsLocaleNumbersRoundedHalfEvenIn16Bits)
{
    const std::optional<int16_t> value = AspectRatioLogic::wholeNumber(QString::fromUtf8(GetParam().text));
    if (GetParam().expected == None)
        EXPECT_FALSE(value.has_value());
    else
        EXPECT_EQ(value.value_or(-1), GetParam().expected);
}

// In German "1.000" is one thousand, because the point groups digits, while "640.5" is rejected.
// "32767,5" rounds half to even to 32768, which no longer fits, so it gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumberTest,
    ::testing::Values(WholeCase{"Plain", "640", 640}, WholeCase{"HalfDownToEven", "640,5", 640},
                      WholeCase{"HalfUpToEven", "641,5", 642}, WholeCase{"Negative", "-12", -12},
                      WholeCase{"ThousandsSeparator", "1.000", 1000}, WholeCase{"Exponent", "1,5E3", 1500},
                      WholeCase{"Largest", "32767", 32767}, WholeCase{"Smallest", "-32768", -32768},
                      WholeCase{"RoundsBeyondRange", "32767,5", None}, WholeCase{"TooLarge", "40000", None},
                      WholeCase{"Empty", "", None}, WholeCase{"Word", "abc", None},
                      WholeCase{"PointIsNoDecimalPoint", "640.5", None}),
    [](const auto& info) { return std::string(info.param.name); });

// A change of one box while the ratio is kept.
struct LinkCase
{
    const char* name;
    int storedWidth;
    int storedHeight;
    bool widthBox; // the width box changed, else the height box
    const char* typed;
    const char* ownReset;  // "" = the box keeps what was typed
    const char* otherText; // "-" = the other box stays as it is
};

class LinkedUpdateTest : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(LinkedUpdateTest, WritesTheOtherBox)
{
    const LinkCase& c = GetParam();
    AspectRatioLogic logic(static_cast<int16_t>(c.storedWidth), static_cast<int16_t>(c.storedHeight));
    const QString typed = QString::fromUtf8(c.typed);
    const AspectRatioLogic::Update update = c.widthBox ? logic.widthChanged(typed) : logic.heightChanged(typed);
    // An absent ownText compares as the empty QString, which matches the "" in ownReset.
    EXPECT_EQ(update.ownText.value_or(QString()), QString::fromUtf8(c.ownReset));
    EXPECT_EQ(update.otherText.value_or(QStringLiteral("-")), QString::fromUtf8(c.otherText));
}

// Ratio 640/480: width 800 gives 800 / (4/3) = 600, and height 300 gives 300 * 4/3 = 400. With
// 640/320, width 645 gives 322.5, which goes to 322, and 647 gives 323.5, which goes to 324. Width
// "645,5" gives 322.75, which becomes 323. Height 1000 with ratio 64 gives 64000, which is out of
// range. A zero or undefined ratio leaves the other box alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkedUpdateTest,
    ::testing::Values(LinkCase{"WidthSetsHeight", 640, 480, true, "800", "", "600"},
                      LinkCase{"HeightSetsWidth", 640, 480, false, "300", "", "400"},
                      LinkCase{"HalfGoesDownToEven", 640, 320, true, "645", "", "322"},
                      LinkCase{"HalfGoesUpToEven", 640, 320, true, "647", "", "324"},
                      LinkCase{"DecimalWidthIsUsedUnrounded", 640, 320, true, "645,5", "", "323"},
                      LinkCase{"EmptyWidthPutsTheStoredOneBack", 640, 480, true, "", "640", "480"},
                      LinkCase{"WordInHeightPutsTheStoredOneBack", 640, 480, false, "x", "480", "640"},
                      LinkCase{"ResultBeyond16BitsLeavesTheOtherBox", 640, 10, false, "1000", "", "-"},
                      LinkCase{"ZeroRatioLeavesTheOtherBox", 0, 480, true, "800", "", "-"},
                      LinkCase{"UndefinedRatioLeavesTheOtherBox", 640, 0, false, "300", "", "-"},
                      LinkCase{"NegativeWidthFollows", 640, 480, true, "-800", "", "-600"}),
    [](const auto& info) { return std::string(info.param.name); });

// The ratio taken when the keep-ratio box is clicked.
struct RatioCase
{
    const char* name;
    const char* width;
    const char* height;
    double expected;
};

class TakeRatioTest : public ::testing::TestWithParam<RatioCase>
{
};

TEST_P(TakeRatioTest, TakesTheBoxesOrKeepsTheRatio)
{
    // Starts from 640/480, so every case that keeps the ratio expects 4/3.
    AspectRatioLogic logic(640, 480);
    logic.takeRatio(QString::fromUtf8(GetParam().width), QString::fromUtf8(GetParam().height));
    EXPECT_DOUBLE_EQ(logic.AspectRatio(), GetParam().expected);
}

// Both texts go through wholeNumber first: "640,5" becomes 640, and 640/320 gives 2. A zero
// height, an empty width or a height out of range leaves the ratio as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, TakeRatioTest,
    ::testing::Values(RatioCase{"NewHeight", "640", "240", 640.0 / 240.0},
                      RatioCase{"WholeNumbersOfTheTexts", "640,5", "320", 2.0},
                      RatioCase{"ZeroHeightKeepsIt", "640", "0", 4.0 / 3.0},
                      RatioCase{"EmptyWidthKeepsIt", "", "480", 4.0 / 3.0},
                      RatioCase{"HeightBeyond16BitsKeepsIt", "640", "40000", 4.0 / 3.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AspectRatioLogicTest, OpeningTakesTheStoredRatio)
{
    EXPECT_DOUBLE_EQ(AspectRatioLogic(640, 480).AspectRatio(), 4.0 / 3.0);
    // A zero height yields a ratio of 0.0 rather than a division by zero; the linked updates then
    // leave the other box alone.
    EXPECT_DOUBLE_EQ(AspectRatioLogic(640, 0).AspectRatio(), 0.0);
}

// What "Übernehmen" stores.
struct AcceptCase
{
    const char* name;
    const char* width;
    const char* height;
    int expectedWidth; // 0: nothing is stored
    int expectedHeight;
};

class AcceptedSizeTest : public ::testing::TestWithParam<AcceptCase>
{
};

TEST_P(AcceptedSizeTest, StoresOnlyValidSizes)
{
    const auto size = AspectRatioLogic::acceptedSize(QString::fromUtf8(GetParam().width),
                                                     QString::fromUtf8(GetParam().height));
    if (GetParam().expectedWidth == 0) {
        EXPECT_FALSE(size.has_value());
        return;
    }
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, GetParam().expectedWidth);
    EXPECT_EQ(size->height, GetParam().expectedHeight);
}

// Sizes are rounded as in wholeNumber. Nothing is stored when either side is zero, negative, out
// of range, empty or not a number; "1" × "1" is the smallest size accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptedSizeTest,
    ::testing::Values(AcceptCase{"Plain", "800", "600", 800, 600}, AcceptCase{"Rounded", "640,5", "641,5", 640, 642},
                      AcceptCase{"OnePixel", "1", "1", 1, 1}, AcceptCase{"ZeroHeight", "640", "0", 0, 0},
                      AcceptCase{"NegativeWidth", "-5", "480", 0, 0}, AcceptCase{"TooWide", "40000", "480", 0, 0},
                      AcceptCase{"EmptyHeight", "640", "", 0, 0}, AcceptCase{"Word", "breit", "480", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AspectRatioLogicTest, EnglishLocaleReadsThePointAsDecimalPoint)
{
    // Under United States English the point is the decimal separator and the comma groups digits,
    // so "641.5" rounds half to even to 642 and "1,000" reads as 1000.
    testsupport::LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(AspectRatioLogic::wholeNumber(QStringLiteral("641.5")).value_or(-1), 642);
    EXPECT_EQ(AspectRatioLogic::wholeNumber(QStringLiteral("1,000")).value_or(-1), 1000);
}

} // namespace
