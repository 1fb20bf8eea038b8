/*
 * Tests dButton for the Java text and the record it generates from its three handler flags, and
 * for the frame and caption it paints. Registration lines and event stubs both follow the order
 * Geklickt, FokusErhalten, FokusVerloren and leave out flags that are off. The record, however,
 * always lists all three flags as Wahr or Falsch.
 */
#include "ComponentTestSupport.h"
#include "components/dButton.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace components;

namespace {

struct FlagCase
{
    const char* name;
    bool click, gotFocus, lostFocus;
    // Suffixes of the handlers that are on, in the order their lines are expected.
    QStringList suffixes; // registration order
};

class ButtonHandlers : public ::testing::TestWithParam<FlagCase>
{
};

} // namespace

TEST_P(ButtonHandlers, LinesAndStubsInOneOrderRecordHasAllFlags)
{
    const FlagCase& c = GetParam();
    QWidget canvas;
    dButton b(&canvas);
    b.Move(0, 0, 100, 30);
    b.setObjectName("hatKnopf1");
    b.setProperty("EventClick", c.click);
    b.setProperty("EventGotFocus", c.gotFocus);
    b.setProperty("EventLostFocus", c.lostFocus);
    // The position comes from the arguments of CreateInitText, 5 and 6, not from the Move to 0, 0;
    // the caption is empty.
    QString lines = "        hatKnopf1 = new Knopf(5, 6, 100, 30, \"\");\r\n";
    QString stubs;
    for (const QString& s : c.suffixes) {
        lines += componenttest::registration("hatKnopf1", s);
        stubs += componenttest::stub("hatKnopf1", s);
    }
    EXPECT_EQ(b.CreateInitText(5, 6), lines);
    EXPECT_EQ(b.CreateEventText(), stubs);
    const QChar z(0);
    auto word = [](bool v) { return v ? QStringLiteral("Wahr") : QStringLiteral("Falsch"); };
    // Record fields: 2, left, top, width, height, name, the empty caption, then the three flags.
    EXPECT_EQ(b.CreateKVIString(5, 6), QStringLiteral("2") + z + "5" + z + "6" + z + "100" + z + "30" + z +
                                           "hatKnopf1" + z + z + word(c.click) + z + word(c.gotFocus) + z +
                                           word(c.lostFocus) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ButtonHandlers,
    ::testing::Values(FlagCase{"Default", true, false, false, {"Geklickt"}},
                      FlagCase{"None", false, false, false, {}},
                      FlagCase{"All", true, true, true, {"Geklickt", "FokusErhalten", "FokusVerloren"}},
                      FlagCase{"FocusOnly", false, true, true, {"FokusErhalten", "FokusVerloren"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(dButton, FrameAt100x30)
{
    QWidget canvas;
    dButton b(&canvas);
    b.Move(0, 0, 100, 30);
    const platform::Surface& s = b.surface();
    // Face, edge line and background colours of the painted frame at 100 by 30.
    const QColor face(243, 243, 238), line(0, 60, 116), white(255, 255, 255);
    // The face fills (10, 10) to (89, 19).
    EXPECT_EQ(s.pixel(10, 10), face);
    EXPECT_EQ(s.pixel(50, 15), face);
    // The right edge piece starts at x 89: its line column is x 98.
    EXPECT_EQ(s.pixel(98, 15), line);
    EXPECT_EQ(s.pixel(95, 15), QColor(243, 243, 239));
    // The bottom edge piece starts at y 19: its line row is y 28.
    EXPECT_EQ(s.pixel(50, 28), line);
    EXPECT_EQ(s.pixel(50, 25), QColor(236, 235, 230));
    // Top and left bands.
    EXPECT_EQ(s.pixel(50, 0), line);
    EXPECT_EQ(s.pixel(50, 3), QColor(252, 252, 251));
    EXPECT_EQ(s.pixel(0, 15), line);
    // Column 99 and row 29 keep the white background.
    for (int y = 0; y < 30; ++y)
        EXPECT_EQ(s.pixel(99, y), white) << y;
    for (int x = 0; x < 100; ++x)
        EXPECT_EQ(s.pixel(x, 29), white) << x;
    // The outermost corner pixels are white.
    EXPECT_EQ(s.pixel(0, 0), white);
    EXPECT_EQ(s.pixel(98, 28), white);
}

TEST(dButton, CaptionIsCentredAndTinySizesDoNotFail)
{
    QWidget canvas;
    dButton b(&canvas);
    b.Move(0, 0, 100, 30);
    b.setCaption("OK");
    int first = -1, last = -1;
    // Pixels other than the face colour inside the face area mark the caption; the midpoint of
    // their leftmost and rightmost columns must lie within 3 of x 50.
    for (int x = 10; x < 90; ++x)
        for (int y = 10; y < 20; ++y)
            if (b.surface().pixel(x, y) != QColor(243, 243, 238)) {
                if (first < 0)
                    first = x;
                last = x;
            }
    ASSERT_GE(first, 0);
    EXPECT_NEAR((first + last) / 2.0, 50, 3);
    // Sizes smaller than the frame pieces, down to zero, must not throw.
    EXPECT_NO_THROW(b.Move(0, 0, 5, 3));
    EXPECT_NO_THROW(b.Move(0, 0, 0, 0));
}
