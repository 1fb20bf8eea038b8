#include "app/window/ProgramIcon.h"

#include <QIcon>
#include <QPixmap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

class ProgramIconTest : public ::testing::TestWithParam<int>
{
};

// At every size: transparent corners around an opaque picture that uses
// more than one colour (it is drawn, not an empty square).
TEST_P(ProgramIconTest, DrawnOnATransparentSquare)
{
    const int size = GetParam();
    const QImage icon = app::drawProgramIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size - 1, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            colours.insert(icon.pixel(x, y));
    EXPECT_GT(colours.size(), 4);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIconTest, ::testing::Values(16, 32, 64, 256),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

struct LazySizeCase
{
    const char* name;
    int asked;
    int drawnAt; // the offered size the picture is drawn at
};

class ProgramIconLazyTest : public ::testing::TestWithParam<LazySizeCase>
{
};

// The window icon draws a size when it is asked for: an offered size is
// the drawn picture itself, another one the next larger offered size
// scaled to it (the largest when none is larger).
TEST_P(ProgramIconLazyTest, DrawsTheOfferedSizeAtOrAboveTheOneAskedFor)
{
    const LazySizeCase& c = GetParam();
    const QIcon icon = app::programIcon({64, 32, 128});
    const QImage shown = icon.pixmap(QSize(c.asked, c.asked)).toImage().convertToFormat(QImage::Format_ARGB32);
    QImage expected = app::drawProgramIcon(c.drawnAt);
    if (c.drawnAt != c.asked)
        expected = expected.scaled(c.asked, c.asked, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(shown, expected.convertToFormat(QImage::Format_ARGB32));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIconLazyTest,
                         ::testing::Values(LazySizeCase{"Smallest", 32, 32}, LazySizeCase{"Offered", 64, 64},
                                           LazySizeCase{"Between", 48, 64}, LazySizeCase{"BelowAll", 16, 32},
                                           LazySizeCase{"AboveAll", 256, 128}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramIcon, OffersItsSizes)
{
    const QList<QSize> sizes = app::programIcon({64, 32}).availableSizes();
    EXPECT_EQ(sizes, QList<QSize>({QSize(32, 32), QSize(64, 64)}));
}

} // namespace
