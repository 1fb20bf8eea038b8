#include "components/dRegler.h"

#include "components/JavaText.h"
#include "components/SliderThumb.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

using components::dRegler;

namespace {

const QColor ThumbOutline(181, 196, 205); // top edge of the thumb
const QColor GrooveDark(157, 156, 153);

struct SliderFixture : ::testing::Test
{
    QWidget canvas;
    dRegler* slider = nullptr;

    dRegler* make(double w, double h)
    {
        slider = new dRegler(&canvas);
        slider->setObjectName(QStringLiteral("hatRegler1"));
        slider->Move(10, 20, w, h);
        return slider;
    }
};

// The first pixel of the thumb's outline along a row (horizontal slider) or
// a column (vertical slider), or -1.
int firstOutline(const dRegler& s, bool alongRow, int fixed)
{
    const int n = alongRow ? s.surface().width() : s.surface().height();
    for (int i = 0; i < n; ++i) {
        const QColor c = alongRow ? s.surface().pixel(i, fixed) : s.surface().pixel(fixed, i);
        if (c == ThumbOutline)
            return i;
    }
    return -1;
}

// ---------------------------------------------------------------- thumb position

struct ThumbCase
{
    double w, h;
    int32_t min, max, value;
    int expected; // left edge (horizontal) or top edge (vertical)
};

class SliderThumb : public SliderFixture, public ::testing::WithParamInterface<ThumbCase>
{};

TEST_P(SliderThumb, StandsWhereTheTwoRoundingsPutItInPixels)
{
    const ThumbCase c = GetParam();
    make(c.w, c.h);
    slider->setMin(c.min);
    slider->setMax(c.max);
    slider->setValue(c.value);
    if (c.w > c.h) {
        EXPECT_EQ(components::SliderThumb::left(c.w, c.min, c.max, c.value), c.expected);
        // The thumb is drawn at y (h - 21) / 2, its outline on its top row
        // from its column 1.
        const int row = int(platform::toPixel((c.h - 21) / 2));
        EXPECT_EQ(firstOutline(*slider, true, row), c.expected + 1);
    } else {
        EXPECT_EQ(components::SliderThumb::top(c.h, c.min, c.max, c.value), c.expected);
        // Turned anticlockwise, the outline is the thumb's left column, from
        // its row 1.
        const int column = int(platform::toPixel((c.w - 21) / 2));
        EXPECT_EQ(firstOutline(*slider, false, column), c.expected + 1);
    }
}

constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();
constexpr int32_t Highest = std::numeric_limits<int32_t>::max();

INSTANTIATE_TEST_SUITE_P(Positions, SliderThumb,
                         ::testing::Values(
                             // k = 184 / 99 * 49 = 91.07 -> 91; 93.5 -> 94
                             ThumbCase{200, 40, 1, 100, 50, 94}, ThumbCase{200, 40, 1, 100, 1, 2},
                             ThumbCase{200, 40, 1, 100, 100, 186},
                             // k = 184 / 200 * 150 = 138; 140.5 -> 140
                             ThumbCase{200, 40, -100, 100, 50, 140},
                             // vertical: m = 104.5 -> 104, y = 96; Min at the bottom
                             ThumbCase{40, 200, 1, 100, 50, 96}, ThumbCase{40, 200, 1, 100, 1, 186},
                             // square is vertical
                             ThumbCase{100, 100, 0, 84, 42, 44},
                             // An empty range: the Java slider puts the thumb at the start
                             // of its track, the left end or the top (k = 184, m = 197.5 -> 198).
                             ThumbCase{200, 40, 1, 1, 1, 2}, ThumbCase{200, 40, 5, 5, 5, 2},
                             ThumbCase{40, 200, 1, 1, 1, 2}, ThumbCase{40, 200, 5, 5, 5, 2},
                             // The whole 32-bit range: k = 184 / (2^32 - 1) * 2^31 = 92.00 -> 92.
                             ThumbCase{200, 40, Lowest, Highest, 0, 94}, ThumbCase{200, 40, Lowest, Highest, Lowest, 2},
                             ThumbCase{200, 40, Lowest, Highest, Highest, 186},
                             ThumbCase{40, 200, Lowest, Highest, 0, 94}, ThumbCase{40, 200, Lowest, Highest, Highest, 2},
                             ThumbCase{40, 200, Lowest, Highest, Lowest, 186}),
    testsupport::caseNames([](const auto& c) { return testsupport::num(c.w) + "x" + testsupport::num(c.h) + "_Min" + testsupport::num(c.min) + "_Max" + testsupport::num(c.max) + "_Value" + testsupport::num(c.value); }));

TEST_F(SliderFixture, ASquareSliderIsVerticalAndTheOrientationFollowsTheSize)
{
    make(100, 100);
    EXPECT_FALSE(slider->isHorizontal());
    // Vertical groove: its dark column at tx + 8, tx = (100 - 11) / 2 - 3 = 41.5 -> 42.
    EXPECT_EQ(slider->surface().pixel(50, 20), GrooveDark);
    EXPECT_NE(slider->surface().pixel(20, 50), GrooveDark);
    slider->Move(10, 20, 101, 100);
    EXPECT_TRUE(slider->isHorizontal());
    EXPECT_EQ(slider->surface().pixel(20, 50), GrooveDark);
    EXPECT_NE(slider->surface().pixel(50, 20), GrooveDark);
}

// ---------------------------------------------------------------- range

using Step = std::pair<const char*, int32_t>;

struct RangeCase
{
    std::vector<Step> steps;
    int32_t min, max, value;
};

class SliderRange : public SliderFixture, public ::testing::WithParamInterface<RangeCase>
{};

// The Java slider refuses to be built unless Min <= value <= Max.
TEST_P(SliderRange, KeepsTheValueWithinMinAndMax)
{
    const RangeCase c = GetParam();
    make(200, 40);
    for (const auto& [name, v] : c.steps)
        ASSERT_NO_THROW(slider->setProperty(QString::fromLatin1(name), v));
    EXPECT_EQ(slider->Min(), c.min);
    EXPECT_EQ(slider->Max(), c.max);
    EXPECT_EQ(slider->value(), c.value);
    EXPECT_TRUE(slider->CreateInitText(10, 20).contains(QStringLiteral(", %1, %2, %3);\r\n")
                                                            .arg(c.value)
                                                            .arg(c.min)
                                                            .arg(c.max)));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SliderRange,
    ::testing::Values(
        RangeCase{{}, 1, 100, 50},
        // a Max below the value takes the value down with it
        RangeCase{{{"Max", 10}}, 1, 10, 10},
        // a value outside the range goes to its nearer end
        RangeCase{{{"value", 0}}, 1, 100, 1}, RangeCase{{{"value", 999}}, 1, 100, 100},
        // a Min above Max takes Max up, a Max below Min takes Min down
        RangeCase{{{"Min", 200}}, 200, 200, 200}, RangeCase{{{"Max", -3}}, -3, -3, -3},
        RangeCase{{{"Min", 200}, {"Max", 300}, {"value", 250}}, 200, 300, 250},
        RangeCase{{{"Max", 7}, {"Min", 7}}, 7, 7, 7},
        // inside the range nothing else moves
        RangeCase{{{"Min", 40}, {"Max", 60}}, 40, 60, 50},
        RangeCase{{{"Max", Highest}, {"Min", Lowest}, {"value", Highest}}, Lowest, Highest, Highest},
        RangeCase{{{"Min", Highest}, {"Max", Lowest}}, Lowest, Lowest, Lowest}),
    testsupport::caseNames([](const auto& c) { return "Min" + testsupport::num(c.min) + "_Max" + testsupport::num(c.max) + "_Value" + testsupport::num(c.value); }));

// ---------------------------------------------------------------- size rules

struct ResizeCase
{
    double w, h;         // pixels asked for
    double twipsW, twipsH; // size that results
};

class SliderResize : public SliderFixture, public ::testing::WithParamInterface<ResizeCase>
{};

TEST_P(SliderResize, KeepsTheLimitsOfItsOrientation)
{
    const ResizeCase c = GetParam();
    make(c.w, c.h);
    EXPECT_DOUBLE_EQ(slider->Width(), c.twipsW);
    EXPECT_DOUBLE_EQ(slider->Height(), c.twipsH);
    EXPECT_EQ(slider->lResizer()->pos(), QPoint(int(c.twipsW / 15) - 15, int(c.twipsH / 15) - 15));
}

INSTANTIATE_TEST_SUITE_P(Limits, SliderResize,
                         ::testing::Values(ResizeCase{20, 10, 480, 375}, ResizeCase{10, 20, 375, 480},
                                           ResizeCase{32, 25, 480, 375}, ResizeCase{30, 30, 450, 480},
                                           ResizeCase{200, 40, 3000, 600}),
    testsupport::caseNames([](const auto& c) { return testsupport::num(c.w) + "x" + testsupport::num(c.h); }));

// ---------------------------------------------------------------- grip

struct GripCase
{
    double w, h;   // start size in pixels
    float dx, dy;  // pointer offset in twips
    double twipsW, twipsH;
    bool raises;
};

class SliderGrip : public SliderFixture, public ::testing::WithParamInterface<GripCase>
{};

TEST_P(SliderGrip, OnlyTheLongSideDecidesAboutTheEvent)
{
    const GripCase c = GetParam();
    make(c.w, c.h);
    QSignalSpy resize(slider, &dRegler::ObjectResize);
    slider->gripDown(1, 0, 0);
    slider->gripMove(c.dx, c.dy);
    EXPECT_DOUBLE_EQ(slider->Width(), c.twipsW);
    EXPECT_DOUBLE_EQ(slider->Height(), c.twipsH);
    ASSERT_EQ(resize.count(), c.raises ? 1 : 0);
    if (c.raises) {
        EXPECT_EQ(resize.at(0).at(0).toInt(), int(c.twipsW / 15));
        EXPECT_EQ(resize.at(0).at(1).toInt(), int(c.twipsH / 15));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SliderGrip,
    ::testing::Values(
        // horizontal 3000 x 600: width to exactly 480 is refused, the height
        // still follows, and no event
        GripCase{200, 40, -2520, 150, 3000, 750, false},
        // the short side refused (600 - 300 = 300), the long side moves: event
        GripCase{200, 40, -15, -300, 2985, 600, true},
        // short side exactly 375 is refused too
        GripCase{200, 40, 15, -225, 3015, 600, true},
        // vertical 600 x 3000: height to exactly 480 refused, width follows, no event
        GripCase{40, 200, 300, -2520, 900, 3000, false},
        // the short side refused, the long side moves: event
        GripCase{40, 200, -300, 15, 600, 3015, true}),
    testsupport::caseNames([](const auto& c) { return testsupport::num(c.w) + "x" + testsupport::num(c.h) + "_By_" + testsupport::num(c.dx) + "_" + testsupport::num(c.dy); }));

TEST_F(SliderFixture, RightButtonStartsNoResize)
{
    make(200, 40);
    QSignalSpy resized(slider, &dRegler::ObjectResized);
    slider->gripDown(2, 0, 0);
    slider->gripMove(600, 600);
    EXPECT_DOUBLE_EQ(slider->Width(), 3000);
    slider->gripUp();
    EXPECT_EQ(resized.count(), 1);
}

// ---------------------------------------------------------------- text

TEST_F(SliderFixture, JavaTextWithTheDefaults)
{
    make(200, 40);
    EXPECT_EQ(slider->CreateHeaderText(), QStringLiteral("    Regler hatRegler1;\r\n"));
    EXPECT_EQ(slider->CreateInitText(10, 20),
              QStringLiteral("        hatRegler1 = new Regler(10, 20, 200, 40, 50, 1, 100);\r\n"
                             "        hatRegler1.setzeBearbeiterGeaendert(\"hatRegler1Geaendert\");\r\n"));
}

TEST_F(SliderFixture, ValueMinMaxKeepTheirOwnOrderInJavaAndRecord)
{
    make(200, 40);
    slider->setProperty(QStringLiteral("Max"), 7);
    slider->setProperty(QStringLiteral("Min"), 3);
    slider->setProperty(QStringLiteral("value"), 5);
    EXPECT_EQ(slider->propertyNames().mid(0, 4),
              (QStringList{"ObjectName", "Max", "Min", "value"}));
    EXPECT_TRUE(slider->CreateInitText(0, 0).contains(QStringLiteral(", 5, 3, 7);\r\n")));
    const QStringList fields = slider->CreateKVIString(10, 20).chopped(2).split(QChar(0));
    ASSERT_EQ(fields.size(), 12);
    EXPECT_EQ(fields.mid(6, 3), (QStringList{"3", "7", "5"}));
}

TEST_F(SliderFixture, RecordAndHandlersInTheirOrders)
{
    make(200, 40);
    EXPECT_EQ(slider->CreateKVIString(10, 20),
              QStringList({"10", "10", "20", "200", "40", "hatRegler1", "1", "100", "50", platform::booleanWord(true),
                           platform::booleanWord(false), platform::booleanWord(false)})
                      .join(QChar(0)) +
                  "\r\n");
    slider->setProperty(QStringLiteral("EventGotFocus"), true);
    slider->setProperty(QStringLiteral("EventLostFocus"), true);
    slider->setProperty(QStringLiteral("EventChanged"), false);
    const QStringList fields = slider->CreateKVIString(0, 0).chopped(2).split(QChar(0));
    EXPECT_EQ(fields.mid(9), (QStringList{platform::booleanWord(false), platform::booleanWord(true),
                                          platform::booleanWord(true)}));
    slider->setProperty(QStringLiteral("EventChanged"), true);
    const QString events = slider->CreateEventText();
    const int changed = events.indexOf(QStringLiteral("hatRegler1Geaendert()"));
    const int got = events.indexOf(QStringLiteral("hatRegler1FokusErhalten()"));
    const int lost = events.indexOf(QStringLiteral("hatRegler1FokusVerloren()"));
    EXPECT_TRUE(changed >= 0 && changed < got && got < lost);
    const QString init = slider->CreateInitText(0, 0);
    EXPECT_LT(init.indexOf(QStringLiteral("Geaendert")), init.indexOf(QStringLiteral("FokusErhalten")));
    EXPECT_LT(init.indexOf(QStringLiteral("FokusErhalten")), init.indexOf(QStringLiteral("FokusVerloren")));
}

} // namespace
