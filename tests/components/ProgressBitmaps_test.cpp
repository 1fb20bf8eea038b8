/*
 * Checks, pixel by pixel, the progress-bar tiles that registerProgressBitmaps puts into the
 * platform bitmap store. Each parameter names a bitmap and gives its width and every row of
 * colours, and the single test compares the whole image against that table. The fixture registers
 * the tiles before each case, so the store is filled before any lookup.
 */
#include "components/ProgressBitmaps.h"

#include "platform/Bitmaps.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Shades reused by the tables below; each corner tile holds D only in its outermost corner pixel.
const QColor D(119, 119, 119), L1(190, 190, 190), L2(239, 239, 239), W(255, 255, 255);

struct TileCase
{
    const char* bitmap;
    int width;
    std::vector<std::vector<QColor>> rows; // every row given in full
};

class ProgressTiles : public ::testing::TestWithParam<TileCase>
{
protected:
    void SetUp() override { components::registerProgressBitmaps(); }
};

TEST_P(ProgressTiles, HoldTheirRows)
{
    const TileCase c = GetParam();
    const QImage& img = platform::Bitmaps::get(QString::fromLatin1(c.bitmap));
    // The size is checked first and fatally, because the loops below index c.rows[y][x] by the
    // image's own size; the expected height is the number of rows given.
    ASSERT_EQ(img.size(), QSize(c.width, int(c.rows.size())));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            EXPECT_EQ(img.pixelColor(x, y), c.rows[y][x]) << c.bitmap << " " << x << "," << y;
}

// Builds a tile whose every row is a single colour: the column lists the colours from top to
// bottom, each repeated width times. For example, same(5, {L1, L2}) gives two rows of five pixels
// each.
std::vector<std::vector<QColor>> same(int width, std::vector<QColor> column)
{
    std::vector<std::vector<QColor>> rows;
    for (const QColor& c : column)
        rows.push_back(std::vector<QColor>(width, c));
    return rows;
}

// The eight row colours of the filled top tile, from the top down; the filled bottom tile uses
// them reversed, so its last row is L1.
const std::vector<QColor> Filled = {L1, L2, QColor(171, 237, 172), QColor(149, 233, 150), QColor(124, 228, 126),
                                    QColor(102, 223, 104), QColor(78, 218, 80), QColor(53, 213, 56)};

INSTANTIATE_TEST_SUITE_P(
    Tiles, ProgressTiles,
    ::testing::Values(TileCase{"PROGRESS_CORNER_LT", 3, {{D, L1, L1}, {L1, L1, L2}, {L1, L2, L2}}},
                      TileCase{"PROGRESS_CORNER_LB", 3, {{L1, L2, L2}, {L1, L1, L2}, {D, L1, L1}}},
                      TileCase{"PROGRESS_CORNER_RT", 3, {{L1, L1, D}, {L2, L1, L1}, {L2, L2, L1}}},
                      TileCase{"PROGRESS_CORNER_RB", 3, {{L2, L2, L1}, {L2, L1, L1}, {L1, L1, D}}},
                      TileCase{"PROGRESS_BORDER_LEFT", 3, std::vector<std::vector<QColor>>(5, {L1, L2, W})},
                      TileCase{"PROGRESS_BORDER_RIGHT", 3, std::vector<std::vector<QColor>>(5, {W, L2, L1})},
                      TileCase{"PROGRESS_FILLED_TOP", 6, same(6, Filled)},
                      TileCase{"PROGRESS_FILLED_BOTTOM", 6, same(6, {Filled.rbegin(), Filled.rend()})},
                      TileCase{"PROGRESS_UNFILLED_TOP", 5, same(5, {L1, L2, W, W, W, W, W, W})},
                      TileCase{"PROGRESS_UNFILLED_BOTTOM", 5, same(5, {W, W, W, W, W, W, L2, L1})}),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.bitmap); }));

} // namespace
