/*
 * Turns the grid's width, its height and the pointer position into column edges, row numbers and
 * the scroll range. The caption-aware overloads start from the even split and can only push the
 * separator right.
 */
#include "controls/PropertyGridGeometry.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

// Example: width 241 gives (241 - 41) / 2 + 22 = 122, the value text at 125 and editors 100 wide.
double PropertyGridGeometry::separatorX(double width) { return (width - 41) / 2 + 22; }

double PropertyGridGeometry::valueTextX(double width) { return (width - 41) / 2 + 25; }

int16_t PropertyGridGeometry::editorWidth(double width) { return platform::toInt16((width - 41) / 2); }

double PropertyGridGeometry::separatorX(double width, double longestCaption)
{
    const double even = separatorX(width);
    const double needed = CaptionTextX + std::ceil(longestCaption) + CaptionGap;
    const double limit = width - ScrollBarWidth - MinimumValueWidth;
    // Example: width 241 and a caption of 100.2 pixels: needed is 24 + 101 + 4 = 129 and the limit
    // is 241 - 20 - 40 = 181, so the separator sits at 129 and the editor is 93 wide. A limit
    // below the even split keeps the even split.
    return std::max(even, std::min(needed, limit));
}

double PropertyGridGeometry::valueTextX(double width, double longestCaption)
{
    return separatorX(width, longestCaption) + 3;
}

int16_t PropertyGridGeometry::editorWidth(double width, double longestCaption)
{
    // The editor covers the value column from the separator to the scroll
    // bar, both edges included.
    return platform::toInt16(width - ScrollBarWidth - separatorX(width, longestCaption) + 1);
}

double PropertyGridGeometry::rowTop(double y)
{
    const long long whole = static_cast<long long>(platform::roundHalfEven(y));
    // Example: y 40.6 rounds to 41, and 41 mod 19 = 3, so the row top is 37.6.
    return y - static_cast<double>(whole % RowHeight);
}

int16_t PropertyGridGeometry::rowAt(double y, int first) { return platform::toInt16(rowTop(y) / RowHeight + first); }

std::optional<int16_t> PropertyGridGeometry::scrollMaximum(int rows, double height)
{
    if (height >= static_cast<double>(rows) * RowHeight)
        return std::nullopt;
    // Example: 10 rows in a 100-pixel grid: 100 < 190, and 5 rows fit completely, so the maximum
    // is 10 - 5 + 1 = 6.
    const double visible = std::trunc(platform::roundHalfEven(height) / RowHeight);
    return platform::toInt16(rows - visible + 1);
}

} // namespace vantrel
