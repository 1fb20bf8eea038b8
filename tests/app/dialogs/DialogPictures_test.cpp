/*
 * Checks the pictures drawn for the dialogs by their pixel size and, for the grid-style pictures,
 * by how much dark ink each holds, so that the three styles differ and a fourth style draws none.
 */
#include "app/dialogs/DialogPictures.h"

#include <gtest/gtest.h>

namespace {


// Counts pixels whose grey value is below 100 as ink, so a white background adds nothing to the
// count.
int darkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return count;
}

TEST(DialogPicturesTest, GridStylePicturesAreDarkOnWhiteAndTellTheStylesApart)
{
    const QImage dots = app::drawGridStylePicture(0);
    const QImage crosses = app::drawGridStylePicture(1);
    const QImage lines = app::drawGridStylePicture(2);
    for (const QImage& picture : {dots, crosses, lines}) {
        EXPECT_EQ(picture.size(), QSize(16, 16));
        EXPECT_EQ(picture.pixel(0, 0), QColor(Qt::white).rgb());
        EXPECT_GT(darkPixels(picture), 0);
    }
    // Dots must use less ink than crosses and crosses less than lines, and style 3 must draw only
    // the white background.
    EXPECT_LT(darkPixels(dots), darkPixels(crosses));
    EXPECT_LT(darkPixels(crosses), darkPixels(lines));
    EXPECT_EQ(darkPixels(app::drawGridStylePicture(3)), 0);
}

TEST(DialogPicturesTest, SizesFitTheirPlaces)
{
    EXPECT_EQ(app::drawKeepRatioPicture().size(), QSize(16, 16));
    EXPECT_EQ(app::drawAboutHeader().size(), QSize(350, 100));
    EXPECT_EQ(app::drawDonationPicture().size(), QSize(128, 128));
    EXPECT_EQ(app::drawDonationButton().size(), QSize(80, 31));
}

} // namespace
