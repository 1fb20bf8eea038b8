#pragma once
// The scroll-bar pictures shared by the text areas, the drop-down list and
// the table: the arrow buttons SCROLL_UP, SCROLL_DOWN (15 x 16),
// SCROLL_LEFT, SCROLL_RIGHT (16 x 15) and the tracks SCROLL_BAR_V (15 x 5)
// and SCROLL_BAR_H (5 x 15), drawn in code and registered in the bitmap
// registry.
#include <QColor>

namespace components {

void registerScrollBitmaps();

namespace ScrollColours {
const QColor ButtonTop(230, 238, 252);
const QColor ButtonBottom(170, 192, 243);
const QColor Chevron(77, 97, 133);
const QColor ButtonLine(125, 160, 212);
} // namespace ScrollColours

} // namespace components
