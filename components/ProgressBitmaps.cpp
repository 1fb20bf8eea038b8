/*
 * Draws the progress bar's frame corners, side borders and top and bottom bands as small images
 * from a few greys and a green shading, and registers a factory for each under its name;
 * registerProgressBitmaps calls the group's ensure.
 */
#include "components/ProgressBitmaps.h"

#include "components/BitmapDrawing.h"
#include "platform/Bitmaps.h"

#include <QColor>
#include <QImage>
#include <vector>

namespace components {

namespace {

// D is the darkest grey and appears only as the outermost pixel of each corner; L1 and L2 are the
// two frame greys, W the white inside.
const QColor D(119, 119, 119);
const QColor L1(190, 190, 190);
const QColor L2(239, 239, 239);
const QColor W(255, 255, 255);

// Eight shades, from the two frame greys into a green that darkens step by step; the top band
// takes them in this order and the bottom band in reverse, so the two mirror each other.
std::vector<QColor> filledBand()
{
    return {L1, L2, QColor(171, 237, 172), QColor(149, 233, 150), QColor(124, 228, 126),
            QColor(102, 223, 104), QColor(78, 218, 80), QColor(53, 213, 56)};
}

std::vector<QColor> reversed(std::vector<QColor> v) { return {v.rbegin(), v.rend()}; }

platform::BitmapGroup group([] {
    using platform::Bitmaps;
    // Each corner is a 3 x 3 grid with D at the pixel farthest out, L1 along the outer edge and L2
    // inward; the four are mirror images of one another.
    Bitmaps::addFactory(QStringLiteral("PROGRESS_CORNER_LT"), [] { return fromRows({{D, L1, L1}, {L1, L1, L2}, {L1, L2, L2}}); });
    Bitmaps::addFactory(QStringLiteral("PROGRESS_CORNER_LB"), [] { return fromRows({{L1, L2, L2}, {L1, L1, L2}, {D, L1, L1}}); });
    Bitmaps::addFactory(QStringLiteral("PROGRESS_CORNER_RT"), [] { return fromRows({{L1, L1, D}, {L2, L1, L1}, {L2, L2, L1}}); });
    Bitmaps::addFactory(QStringLiteral("PROGRESS_CORNER_RB"), [] { return fromRows({{L2, L2, L1}, {L2, L1, L1}, {L1, L1, D}}); });
    // The left and right borders use the same three colours in opposite orders, L1 outermost and
    // white toward the inside.
    Bitmaps::addFactory(QStringLiteral("PROGRESS_BORDER_LEFT"), [] { return columnBands({L1, L2, W}, 5); });
    Bitmaps::addFactory(QStringLiteral("PROGRESS_BORDER_RIGHT"), [] { return columnBands({W, L2, L1}, 5); });
    Bitmaps::addFactory(QStringLiteral("PROGRESS_FILLED_TOP"), [] { return rowBands(filledBand(), 6); });
    Bitmaps::addFactory(QStringLiteral("PROGRESS_FILLED_BOTTOM"), [] { return rowBands(reversed(filledBand()), 6); });
    Bitmaps::addFactory(QStringLiteral("PROGRESS_UNFILLED_TOP"), [] { return rowBands({L1, L2, W, W, W, W, W, W}, 5); });
    Bitmaps::addFactory(QStringLiteral("PROGRESS_UNFILLED_BOTTOM"), [] { return rowBands({W, W, W, W, W, W, L2, L1}, 5); });
});

} // namespace

void registerProgressBitmaps() { group.ensure(); }

} // namespace components
