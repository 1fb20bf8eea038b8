/*
 * Checks the control bitmaps that ensureControlBitmaps registers. Each name has a plain look and a
 * selected look named with _S. Both looks must be 20 by 20, 24 bits deep, with a grey frame at the
 * corners. The plain look has a white fill and a dark symbol, and the selected look a light grey
 * fill and a white symbol. A second test probes single pixels to show that each arrow points its
 * way.
 */
#include "controls/ControlBitmaps.h"
#include "platform/Bitmaps.h"

#include <gtest/gtest.h>

using namespace vantrel;

class ControlBitmapsTest : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override { ensureControlBitmaps(); }
};

TEST_P(ControlBitmapsTest, PlainAndSelectedLooksAreTwentyPixelsSquareAndFramed)
{
    const QString name = QString::fromLatin1(GetParam());
    // contains is asked with the upper-case name, while get takes the name as given.
    ASSERT_TRUE(platform::Bitmaps::contains(name.toUpper()));
    const QImage plain = platform::Bitmaps::get(name);
    const QImage selected = platform::Bitmaps::get(name + QStringLiteral("_S"));
    for (const QImage& image : {plain, selected}) {
        EXPECT_EQ(image.size(), QSize(20, 20));
        EXPECT_EQ(image.depth(), 24);
        EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(200, 200, 200));
        EXPECT_EQ(QColor(image.pixel(19, 19)), QColor(200, 200, 200));
    }
    EXPECT_EQ(QColor(plain.pixel(2, 2)), QColor(Qt::white));
    EXPECT_EQ(QColor(selected.pixel(2, 2)), QColor(220, 220, 220));
    // The symbol: plain grey on white, white on the selected fill.
    EXPECT_EQ(QColor(plain.pixel(9, 9)).lightness() < 200, true);
    EXPECT_EQ(QColor(selected.pixel(9, 9)), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Names, ControlBitmapsTest,
                         ::testing::Values("up", "down", "left", "right", "plus", "minus"),
                         [](const auto& info) { return std::string(info.param); });

TEST(ControlBitmaps, ArrowsPointTheirWay)
{
    ensureControlBitmaps();
    auto ink = [](const char* name, int x, int y) {
        // True for any pixel of the plain look that is not pure white.
        return QColor(platform::Bitmaps::get(QString::fromLatin1(name)).pixel(x, y)) != QColor(Qt::white);
    };
    // The tip row has two pixels, the base row eight.
    EXPECT_TRUE(ink("up", 9, 8) && !ink("up", 8, 8) && ink("up", 6, 11));
    EXPECT_TRUE(ink("down", 9, 11) && !ink("down", 8, 11) && ink("down", 6, 8));
    EXPECT_TRUE(ink("left", 8, 9) && !ink("left", 8, 8) && ink("left", 11, 6));
    EXPECT_TRUE(ink("right", 11, 9) && !ink("right", 11, 8) && ink("right", 8, 6));
    EXPECT_TRUE(ink("plus", 9, 7) && !ink("minus", 9, 7));
}
