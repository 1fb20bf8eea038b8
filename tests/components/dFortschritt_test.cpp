/*
 * Checks the progress bar component through its property setters, its rendered surface, its size
 * rules, its grip and its generated Java text and record. Each fixture test builds one bar on a
 * parent canvas with make(), named hatBalken1 and moved to 10,20 at a pixel size, so the Java text
 * and record carry that name and size. The range table drives the Min, Max and value properties by
 * name and checks the bar keeps Min below Max and carries the value along proportionally. The
 * preview tests compare single pixels and whole rows of surface() against fixed colours, and the
 * last test puts the bar in a layout instead of on the canvas.
 */
#include "components/dFortschritt.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

using components::dFortschritt;

namespace {

// Green is read from the component's own fill colour so the checks follow it; the grey frame and
// band shades are fixed values compared pixel for pixel.
const QColor Green = dFortschritt::FillColour;
const QColor L1(190, 190, 190);
const QColor L2(239, 239, 239);
const QColor White(255, 255, 255);
const QColor BandTop3(171, 237, 172); // row 2 of the filled top band

struct BarFixture : ::testing::Test
{
    // The canvas is the parent of every bar make() creates, so each bar is destroyed with the
    // fixture through Qt's parent ownership.
    QWidget canvas;
    dFortschritt* bar = nullptr;

    // Move takes pixels while Width() and Height() report fifteen times that, e.g. 200 pixels
    // reads back as 3000 (see BarResize); bar stays null until this is called.
    dFortschritt* make(double w = 200, double h = 20)
    {
        bar = new dFortschritt(&canvas);
        bar->setObjectName(QStringLiteral("hatBalken1"));
        bar->Move(10, 20, w, h);
        return bar;
    }

    // Reads one row of the surface across its full width, so a test can compare it with an
    // expected vector in a single assertion.
    std::vector<QColor> row(int y) const
    {
        std::vector<QColor> colours;
        for (int x = 0; x < bar->surface().width(); ++x)
            colours.push_back(bar->surface().pixel(x, y));
        return colours;
    }
};

// ---------------------------------------------------------------- setters

using Step = std::pair<const char*, int32_t>;
// Setting Max to Highest and Min to Lowest gives a range wider than 32 bits, which the last two
// range cases use.
constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();
constexpr int32_t Highest = std::numeric_limits<int32_t>::max();

// steps are property writes applied in order by name; min, max and value are what the bar must
// report after the last one.
struct RangeCase
{
    std::vector<Step> steps;
    int32_t min, max, value;
};

class BarRange : public BarFixture, public ::testing::WithParamInterface<RangeCase>
{};

TEST_P(BarRange, KeepsMinBelowMaxAndMovesTheValueProportionally)
{
    const RangeCase c = GetParam();
    make();
    // Goes through the name-keyed setProperty rather than the typed setters, so the name lookup is
    // tested as well.
    for (const auto& [name, v] : c.steps)
        ASSERT_NO_THROW(bar->setProperty(QString::fromLatin1(name), v));
    EXPECT_EQ(bar->Min(), c.min);
    EXPECT_EQ(bar->Max(), c.max);
    EXPECT_EQ(bar->value(), c.value);
}

// The first case gives the defaults 0, 100 and 25. In {"Max", 0} the new Max reaches Min 0, which
// moves to -1; the value's quarter of the range, -1 + 0.25, rounds to -1. In {"Min", 5}, {"Max",
// 3}, Min 5 puts the value at 29 (5 + 95 * 0.25 = 28.75), then Max 3 drags Min to 2 and the
// quarter place gives 2.25, so 2.
INSTANTIATE_TEST_SUITE_P(
    Steps, BarRange,
    ::testing::Values(
        RangeCase{{}, 0, 100, 25},
        // (100 - 50) * (25 / 100) = 12.5 -> 12 (half to even)
        RangeCase{{{"Min", 50}}, 50, 100, 62},
        // 50 + round(10 * 12 / 50) = 50 + round(2.4)
        RangeCase{{{"Min", 50}, {"Max", 60}}, 50, 60, 52},
        // a bound past the other takes the other along, one beyond it
        RangeCase{{{"Min", 150}}, 150, 151, 150},
        RangeCase{{{"Max", 300}, {"Min", 150}}, 150, 300, 162},
        RangeCase{{{"Max", 0}}, -1, 0, -1}, RangeCase{{{"Min", 100}}, 100, 101, 100},
        RangeCase{{{"Min", 5}, {"Min", 200}}, 200, 201, 200}, RangeCase{{{"Min", 5}, {"Max", 3}}, 2, 3, 2},
        RangeCase{{{"Min", 5}, {"Max", 5}}, 4, 5, 4},
        RangeCase{{{"Min", 5}, {"Min", 200}, {"Max", 300}}, 200, 300, 200},
        RangeCase{{{"Min", 5}, {"value", 500}}, 5, 100, 100},
        RangeCase{{{"Max", 20}}, 0, 20, 5}, // 0 + round(20 * 25 / 100)
        RangeCase{{{"value", 300}}, 0, 100, 100}, RangeCase{{{"value", -5}}, 0, 100, 0},
        // ranges wider than 32 bits neither fail nor lose the value's place
        RangeCase{{{"Max", Highest}, {"Min", Lowest}, {"value", Highest}, {"Max", 0}}, Lowest, 0, 0},
        RangeCase{{{"Min", Lowest}, {"Max", Highest}, {"value", Lowest}, {"Min", 0}}, 0, Highest, 0}),
    testsupport::caseNames([](const auto& c) { return "Min" + testsupport::num(c.min) + "_Max" + testsupport::num(c.max) + "_Value" + testsupport::num(c.value); }));

// ---------------------------------------------------------------- preview

TEST_F(BarFixture, AQuarterFullBarKeepsFourSegmentsAndTheLeftoverOfTheFirstBox)
{
    // Value 25 of 0 to 100 is a quarter and gives four segments, each 10 pixels wide on a 12 pixel
    // pitch from x 4, so segment k covers x 4 + 12k to 13 + 12k.
    make(200, 20);
    // Row 10 crosses the green boxes: green at x 0 and 1 from the box of
    // pass 1, the left frame side, four segments, then white up to the
    // right frame side.
    std::vector<QColor> expected(200, White);
    expected[0] = expected[1] = Green;
    expected[2] = L2;
    for (int segment = 0; segment < 4; ++segment)
        for (int x = 4 + 12 * segment; x <= 13 + 12 * segment; ++x)
            expected[x] = Green;
    // The right frame side is two pixels, L2 then L1, and leaves x 199 white.
    expected[197] = L2;
    expected[198] = L1;
    EXPECT_EQ(row(10), expected);
    // The green box at x 0 and 1 is only three rows tall, 9 to 11; rows 8 and 12 are checked to be
    // white.
    for (int y = 9; y <= 11; ++y) {
        EXPECT_EQ(bar->surface().pixel(0, y), Green) << y;
        EXPECT_EQ(bar->surface().pixel(1, y), Green) << y;
    }
    EXPECT_EQ(bar->surface().pixel(0, 8), White);
    EXPECT_EQ(bar->surface().pixel(0, 12), White);
    // The filled bands over the segments, a gap between them, and the
    // unfilled bands from x 52 to 195.
    EXPECT_EQ(bar->surface().pixel(40, 3), BandTop3);
    EXPECT_EQ(bar->surface().pixel(14, 3), White);
    EXPECT_EQ(bar->surface().pixel(14, 1), L1);
    EXPECT_EQ(bar->surface().pixel(55, 3), White);
    EXPECT_EQ(bar->surface().pixel(52, 1), L1);
    EXPECT_EQ(bar->surface().pixel(195, 2), L2);
    EXPECT_EQ(bar->surface().pixel(195, 18), L1);
    EXPECT_EQ(bar->surface().pixel(60, 12), White);
}

// With value 0 even the box at x 0 and 1 is gone, so no pixel anywhere may be green while the
// frame stays.
TEST_F(BarFixture, AnEmptyBarShowsNoSegment)
{
    make(200, 20);
    bar->setValue(0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_NE(bar->surface().pixel(x, y), Green) << x << "," << y;
    EXPECT_EQ(bar->surface().pixel(4, 1), L1);
    EXPECT_EQ(bar->surface().pixel(195, 1), L1);
    EXPECT_EQ(bar->surface().pixel(100, 10), White);
}

// At 100 all sixteen segments fit, the last covering x 184 to 193, and the passes after them spill
// past the right frame side at x 199.
TEST_F(BarFixture, AFullBarShowsSixteenSegmentsAndThePassesBeyondTheFrame)
{
    make(200, 20);
    bar->setValue(100);
    std::vector<QColor> expected(200, White);
    expected[0] = expected[1] = Green;
    expected[2] = L2;
    for (int segment = 0; segment < 16; ++segment)
        for (int x = 4 + 12 * segment; x <= 13 + 12 * segment; ++x)
            expected[x] = Green;
    expected[197] = L2;
    expected[198] = L1;
    expected[199] = Green; // box of pass 18
    EXPECT_EQ(row(10), expected);
    // The bands of pass 17 stay visible right of the frame.
    EXPECT_EQ(bar->surface().pixel(199, 3), BandTop3);
    // Row 12 at x 199 takes another shade of the filled band, and row 19 stays white.
    EXPECT_EQ(bar->surface().pixel(199, 12), QColor(78, 218, 80));
    EXPECT_EQ(bar->surface().pixel(199, 19), White);
}

TEST_F(BarFixture, RepaintsAtOnceWhenTheValueChanges)
{
    make(200, 20);
    // x 90 lies in the eighth segment (88 to 97); x 100 is where a ninth would start, so it is
    // white.
    bar->setValue(50); // F = 96: eight segments
    EXPECT_EQ(bar->surface().pixel(90, 10), Green);
    EXPECT_EQ(bar->surface().pixel(100, 10), White);
    // The second segment would cover x 16 to 25; here green ends at 22.
    bar->setValue(10); // F = 19: the white box cuts the second segment at x 23
    EXPECT_EQ(bar->surface().pixel(22, 10), Green);
    EXPECT_EQ(bar->surface().pixel(23, 10), White);
    EXPECT_EQ(bar->surface().pixel(90, 10), White);
}

// ---------------------------------------------------------------- size rules

struct SizeCase
{
    // w and h are the pixel size given to make(); twipsW and twipsH are the sizes expected after
    // the minimum of 600 by 300 is applied.
    double w, h, twipsW, twipsH;
};

class BarResize : public BarFixture, public ::testing::WithParamInterface<SizeCase>
{};

TEST_P(BarResize, KeepsTheMinimumSize)
{
    const SizeCase c = GetParam();
    // 30 by 10 pixels is 450 by 150, below both minimums, so it reads back as 600 by 300; 30 by 40
    // keeps its height of 600.
    make(c.w, c.h);
    EXPECT_DOUBLE_EQ(bar->Width(), c.twipsW);
    EXPECT_DOUBLE_EQ(bar->Height(), c.twipsH);
    // The grip sits 15 pixels in from the bottom-right corner of the clamped size, e.g. 600 / 15 =
    // 40 gives x 25.
    EXPECT_EQ(bar->lResizer()->pos(), QPoint(int(c.twipsW / 15) - 15, int(c.twipsH / 15) - 15));
}

INSTANTIATE_TEST_SUITE_P(Limits, BarResize,
                         ::testing::Values(SizeCase{30, 10, 600, 300}, SizeCase{200, 10, 3000, 300},
                                           SizeCase{30, 40, 600, 600}, SizeCase{40, 20, 600, 300}),
    testsupport::caseNames([](const auto& c) { return testsupport::num(c.w) + "x" + testsupport::num(c.h); }));

TEST_F(BarFixture, GripTakesExactlyTheMinimumButRaisesNothingThere)
{
    make(200, 20);
    QSignalSpy resize(bar, &dFortschritt::ObjectResize);
    // The drag starts at the origin, so the offsets passed to gripMove are measured from the start
    // size of 3000.
    bar->gripDown(1, 0, 0);
    // 3000 - 2400 lands exactly on the 600 minimum: the width is taken, yet ObjectResize is not
    // emitted.
    bar->gripMove(-2400, 0);
    EXPECT_DOUBLE_EQ(bar->Width(), 600);
    EXPECT_EQ(resize.count(), 0);
    bar->gripDown(1, 0, 0);
    // From 600 a move of 150 gives 750, and the signal carries pixels: 750 / 15 = 50 wide and 300
    // / 15 = 20 high.
    bar->gripMove(150, 0);
    ASSERT_EQ(resize.count(), 1);
    EXPECT_EQ(resize.at(0).at(0).toInt(), 50);
    EXPECT_EQ(resize.at(0).at(1).toInt(), 20);
}

// ---------------------------------------------------------------- text

TEST_F(BarFixture, JavaTextAndRecord)
{
    make(200, 20);
    // Java lines are indented with spaces and end in CRLF; the header line declares the field
    // under the Java type Fortschrittsbalken.
    EXPECT_EQ(bar->CreateHeaderText(), QStringLiteral("    Fortschrittsbalken hatBalken1;\r\n"));
    // The constructor takes the position arguments, the pixel size, Min and Max, and a separate
    // setzeWert line sets the default value 25.
    EXPECT_EQ(bar->CreateInitText(10, 20),
              QStringLiteral("        hatBalken1 = new Fortschrittsbalken(10, 20, 200, 20, 0, 100);\r\n"
                             "        hatBalken1.setzeWert(25);\r\n"));
    EXPECT_EQ(bar->CreateEventText(), QString());
    // Max goes first so that Min 150 stays below it; the value follows to 162, as in the range
    // table.
    bar->setMax(300);
    bar->setMin(150);
    // The record joins its fields with character 0 and ends in CRLF: a leading 11, the position,
    // the pixel size, the name, then Min, Max and value.
    EXPECT_EQ(bar->CreateKVIString(10, 20),
              QStringList({"11", "10", "20", "200", "20", "hatBalken1", "150", "300", "162"}).join(QChar(0)) + "\r\n");
    EXPECT_TRUE(bar->CreateInitText(0, 0).endsWith(QStringLiteral(", 150, 300);\r\n        hatBalken1.setzeWert(162);\r\n")));
}

// ---------------------------------------------------------------- outside the canvas

TEST(BarOutsideTheCanvas, TakesTheSizeOfItsLayoutAndFollowsItsValue)
{
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; addWidget places it in the dialog, which then owns it.
    auto* bar = new dFortschritt;
    layout->addWidget(bar);
    bar->setVisible(true);
    dialog.resize(300, 40);
    dialog.show();
    ASSERT_EQ(bar->width(), 300);
    // Sized by the layout and not by Move, the bar still reports its size as widget pixels times
    // 15, and its surface follows the widget width.
    EXPECT_DOUBLE_EQ(bar->Width(), 300 * 15.0);
    EXPECT_DOUBLE_EQ(bar->Height(), bar->height() * 15.0);
    EXPECT_EQ(bar->surface().width(), 300);
    bar->setValue(100);
    // F = 292: the last whole segment ends at x 4 + 12 * 23 + 9 = 289.
    EXPECT_EQ(bar->surface().pixel(289, bar->height() / 2), Green);
    bar->setValue(0);
    EXPECT_EQ(bar->surface().pixel(150, bar->height() / 2), White);
}

} // namespace
