/*
 * Checks the program-wide bitmap registry through its static calls: names are looked up without
 * regard to case, a factory is run only when get first needs its image, an unknown name fails with
 * error 326, and a second add under the same name replaces the image. One test checks that a
 * reference from get stays usable while more entries are added. A BitmapGroup registers nothing
 * until ensure is first called.
 */
#include "platform/Bitmaps.h"

#include "FailsWith.h"
#include "FilledImage.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using platform::Bitmaps;

namespace {

// The registry is program-wide, so every test uses names of its own.

class BitmapsLookupTest : public ::testing::TestWithParam<const char*>
{
protected:
    // Runs once for the whole suite, so each parameter only looks the same entry up under a
    // different spelling of its case.
    static void SetUpTestSuite() { Bitmaps::add(QStringLiteral("Test_Up_s"), filled(20, 20, Qt::red)); }
};

TEST_P(BitmapsLookupTest, FindsNameWithoutRegardToCase)
{
    const QString name = QString::fromUtf8(GetParam());
    EXPECT_TRUE(Bitmaps::contains(name));
    const QImage& img = Bitmaps::get(name);
    EXPECT_EQ(img.size(), QSize(20, 20));
    // The red pixel at (0, 0) shows that the registered image itself comes back, not just one of
    // the same size.
    EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(Qt::red));
}

INSTANTIATE_TEST_SUITE_P(Names, BitmapsLookupTest, ::testing::Values("Test_Up_s", "test_up_s", "TEST_UP_S", "tEsT_uP_S"),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c); }));

TEST(BitmapsTest, FactoryIsCalledOnceOnFirstUse)
{
    int calls = 0;
    Bitmaps::addFactory(QStringLiteral("Test_Factory"), [&] {
        ++calls;
        return filled(4, 3, Qt::blue);
    });
    EXPECT_EQ(calls, 0) << "factory ran before first use";
    // contains answers from the registered name alone: calls is still 0 after it, so the factory
    // waits for get.
    EXPECT_TRUE(Bitmaps::contains(QStringLiteral("TEST_FACTORY")));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Bitmaps::get(QStringLiteral("test_factory")).size(), QSize(4, 3));
    EXPECT_EQ(Bitmaps::get(QStringLiteral("Test_Factory")).size(), QSize(4, 3));
    EXPECT_EQ(Bitmaps::get(QStringLiteral("TEST_FACTORY")).size(), QSize(4, 3));
    // Three gets under three spellings share the one image the factory made, so calls ends at 1.
    EXPECT_EQ(calls, 1);
}

TEST(BitmapsTest, UnknownNameFails326)
{
    EXPECT_FALSE(Bitmaps::contains(QStringLiteral("Test_Gibt_Es_Nicht")));
    // get on a name never registered must fail with error number 326, which failsWith checks.
    EXPECT_TRUE(failsWith(326, [] { Bitmaps::get(QStringLiteral("Test_Gibt_Es_Nicht")); }));
}

TEST(BitmapsTest, AddingAgainReplacesTheBitmap)
{
    Bitmaps::add(QStringLiteral("Test_Replace"), filled(2, 2, Qt::red));
    // The upper-case spelling reaches the same entry, so the 3x3 green image takes the place of
    // the 2x2 red one.
    Bitmaps::add(QStringLiteral("TEST_REPLACE"), filled(3, 3, Qt::green));
    EXPECT_EQ(Bitmaps::get(QStringLiteral("test_replace")).size(), QSize(3, 3));
}

// A caller may hold the image it got while other bitmaps are registered
// (a group registering itself lazily, say).
TEST(BitmapsTest, ImageStaysValidWhileMoreBitmapsAreAdded)
{
    Bitmaps::add(QStringLiteral("Test_Held"), filled(7, 5, Qt::yellow));
    const QImage& held = Bitmaps::get(QStringLiteral("Test_Held"));
    // After 500 more additions, held must still read the 7x5 image; pixel (6, 4) is its
    // bottom-right corner.
    for (int i = 0; i < 500; ++i)
        Bitmaps::add(QStringLiteral("Test_Filler_%1").arg(i), filled(1, 1, Qt::black));
    EXPECT_EQ(held.size(), QSize(7, 5));
    EXPECT_EQ(QColor(held.pixel(6, 4)), QColor(Qt::yellow));
}

TEST(BitmapGroupTest, RegistersOnce)
{
    int runs = 0;
    platform::BitmapGroup group([&] {
        ++runs;
        Bitmaps::add(QStringLiteral("Test_Group_A"), filled(1, 1, Qt::white));
    });
    // Building the group runs nothing; the first ensure runs the callback, and the second leaves
    // runs at 1.
    EXPECT_FALSE(Bitmaps::contains(QStringLiteral("Test_Group_A")));
    group.ensure();
    group.ensure();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Bitmaps::contains(QStringLiteral("test_group_a")));
}

} // namespace
