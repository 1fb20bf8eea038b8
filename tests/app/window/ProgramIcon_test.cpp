#include "app/window/ProgramIcon.h"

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

} // namespace
