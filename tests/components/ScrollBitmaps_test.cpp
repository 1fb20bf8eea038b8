#include "components/ScrollBitmaps.h"
#include "platform/Bitmaps.h"

#include <gtest/gtest.h>

using platform::Bitmaps;

namespace {

const QColor White(255, 255, 255);
const QColor Chevron(77, 97, 133);

QColor at(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)); }

// Rows (or columns) that hold chevron pixels, first and last.
std::pair<int, int> chevronSpan(const QImage& img, bool rows)
{
    int first = -1, last = -1;
    const int n = rows ? img.height() : img.width();
    const int m = rows ? img.width() : img.height();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j)
            if (at(img, rows ? j : i, rows ? i : j) == Chevron) {
                if (first < 0)
                    first = i;
                last = i;
            }
    return {first, last};
}

// Width of the chevron in the given row (or column).
int chevronWidth(const QImage& img, int index, bool row)
{
    int count = 0;
    const int m = row ? img.width() : img.height();
    for (int j = 0; j < m; ++j)
        count += at(img, row ? j : index, row ? index : j) == Chevron;
    return count;
}

} // namespace

TEST(ScrollBitmaps, SixPicturesInTheirSizes)
{
    components::registerScrollBitmaps();
    EXPECT_EQ(Bitmaps::get(QStringLiteral("SCROLL_UP")).size(), QSize(15, 16));
    EXPECT_EQ(Bitmaps::get(QStringLiteral("SCROLL_DOWN")).size(), QSize(15, 16));
    EXPECT_EQ(Bitmaps::get(QStringLiteral("SCROLL_LEFT")).size(), QSize(16, 15));
    EXPECT_EQ(Bitmaps::get(QStringLiteral("SCROLL_RIGHT")).size(), QSize(16, 15));
    EXPECT_EQ(Bitmaps::get(QStringLiteral("SCROLL_BAR_V")).size(), QSize(15, 5));
    EXPECT_EQ(Bitmaps::get(QStringLiteral("SCROLL_BAR_H")).size(), QSize(5, 15));
}

TEST(ScrollBitmaps, VerticalButtonsHaveWhiteSidesBaseRowsAndAChevron)
{
    components::registerScrollBitmaps();
    for (const char* name : {"SCROLL_UP", "SCROLL_DOWN"}) {
        const QImage& img = Bitmaps::get(QString::fromLatin1(name));
        for (int y = 0; y < 15; ++y) {
            EXPECT_EQ(at(img, 0, y), White) << name << " " << y;
            EXPECT_EQ(at(img, 14, y), White) << name << " " << y;
        }
        for (int x = 1; x < 14; ++x) {
            EXPECT_EQ(at(img, x, 14), White) << name;
            EXPECT_EQ(at(img, x, 15), QColor(125, 160, 212)) << name;
        }
        EXPECT_EQ(at(img, 1, 0), QColor(230, 238, 252)) << name;
        EXPECT_EQ(at(img, 13, 13), QColor(170, 192, 243)) << name;
    }
    // The chevron's tip is its narrow end: at the top for up, the bottom for down.
    const QImage& up = Bitmaps::get(QStringLiteral("SCROLL_UP"));
    const QImage& down = Bitmaps::get(QStringLiteral("SCROLL_DOWN"));
    const auto [upFirst, upLast] = chevronSpan(up, true);
    const auto [downFirst, downLast] = chevronSpan(down, true);
    ASSERT_GE(upFirst, 0);
    ASSERT_GE(downFirst, 0);
    EXPECT_LT(chevronWidth(up, upFirst, true), chevronWidth(up, upLast, true));
    EXPECT_GT(chevronWidth(down, downFirst, true), chevronWidth(down, downLast, true));
}

TEST(ScrollBitmaps, HorizontalButtonsAreTheVerticalOnesTurned)
{
    components::registerScrollBitmaps();
    const QImage& left = Bitmaps::get(QStringLiteral("SCROLL_LEFT"));
    const QImage& right = Bitmaps::get(QStringLiteral("SCROLL_RIGHT"));
    for (const QImage* img : {&left, &right}) {
        for (int x = 0; x < 15; ++x) {
            EXPECT_EQ(at(*img, x, 0), White);
            EXPECT_EQ(at(*img, x, 14), White);
        }
        for (int y = 1; y < 14; ++y) {
            EXPECT_EQ(at(*img, 14, y), White);
            EXPECT_EQ(at(*img, 15, y), QColor(125, 160, 212));
        }
    }
    const auto [lFirst, lLast] = chevronSpan(left, false);
    const auto [rFirst, rLast] = chevronSpan(right, false);
    EXPECT_LT(chevronWidth(left, lFirst, false), chevronWidth(left, lLast, false));
    EXPECT_GT(chevronWidth(right, rFirst, false), chevronWidth(right, rLast, false));
}

TEST(ScrollBitmaps, TracksShadeAcrossTheBar)
{
    components::registerScrollBitmaps();
    const QImage& v = Bitmaps::get(QStringLiteral("SCROLL_BAR_V"));
    const QImage& h = Bitmaps::get(QStringLiteral("SCROLL_BAR_H"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(at(v, 0, i), QColor(243, 241, 236));
        EXPECT_EQ(at(v, 8, i), QColor(251, 251, 248));
        EXPECT_EQ(at(v, 14, i), QColor(254, 254, 251));
        EXPECT_EQ(at(h, i, 0), QColor(243, 241, 236));
        EXPECT_EQ(at(h, i, 11), QColor(253, 253, 250));
        EXPECT_EQ(at(h, i, 14), QColor(254, 254, 251));
    }
}
