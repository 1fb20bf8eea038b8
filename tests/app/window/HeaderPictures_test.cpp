/*
 * Registers the header pictures once for the suite and then looks each one up in platform::Bitmaps
 * by its lowercased name. Every picture must have its given size and run from a blue-grey left
 * edge to near-white at the right.
 */
#include "app/window/HeaderPictures.h"

#include "platform/Bitmaps.h"

#include <gtest/gtest.h>

namespace {

struct HeaderCase
{
    const char* name;
    // Points at the name constant the app registers; the test lowercases it before the lookup.
    const QString* bitmap;
    QSize size;
};

class HeaderPicture : public testing::TestWithParam<HeaderCase>
{
protected:
    static void SetUpTestSuite() { app::registerHeaderPictures(); }
};

TEST_P(HeaderPicture, GradientFromBlueGreyToWhite)
{
    const QImage& img = platform::Bitmaps::get(GetParam().bitmap->toLower());
    ASSERT_EQ(img.size(), GetParam().size);
    // Samples one pixel in from the top-left and the last column of the same row.
    const QColor left = img.pixelColor(1, 1), right = img.pixelColor(img.width() - 1, 1);
    EXPECT_LT(left.red(), left.blue()) << "blue-grey at the left";
    EXPECT_GT(right.lightness(), 245) << "white at the right";
}

INSTANTIATE_TEST_SUITE_P(Headers, HeaderPicture,
                         testing::Values(HeaderCase{"Components", &app::HeaderComponents, QSize(150, 20)},
                                         HeaderCase{"Design", &app::HeaderDesign, QSize(220, 20)},
                                         HeaderCase{"Properties", &app::HeaderProperties, QSize(220, 20)}),
                         [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

} // namespace
