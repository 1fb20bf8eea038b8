#pragma once
// The numbers of the property grid's layout, in pixels. Every row is 19
// pixels high; the scroll bar takes the 20 pixels at the right edge; the
// expander bitmap of a category takes x 0..20. Where a real number becomes
// a whole one, it is rounded to the nearest, halves to the even neighbour.
#include "controls/VantrelExport.h"
#include <cstdint>
#include <optional>

namespace vantrel {

class VANTREL_EXPORT PropertyGridGeometry
{
public:
    static constexpr int RowHeight = 19;
    static constexpr int ScrollBarWidth = 20;
    static constexpr int ExpanderRight = 20;  // presses at x 0..20 toggle a category
    static constexpr int CaptionLeft = 21;    // left edge of a property row
    static constexpr int CaptionTextX = 24;
    static constexpr int TextOffsetY = 3;
    static constexpr int BrowseButtonWidth = 18;
    static constexpr int BrowseButtonFromRight = 37;
    static constexpr int EditorHeight = 20;
    // Room between the longest caption and the separator, and the least
    // width the value column keeps when captions push the separator right.
    static constexpr int CaptionGap = 4;
    static constexpr int MinimumValueWidth = 40;

    // x of the column separator and left edge of the value column (not
    // rounded): (W - 41) / 2 + 22.
    static double separatorX(double width);
    // x of the value text: (W - 41) / 2 + 25.
    static double valueTextX(double width);
    // Width of an in-place editor: (W - 41) / 2 as a 16-bit whole number.
    static int16_t editorWidth(double width);

    // The same with the caption column as wide as its longest caption
    // (`longestCaption` pixels of text): the separator moves right of the
    // even split when a caption needs it, as far as the value column keeps
    // MinimumValueWidth pixels; it never moves left of the even split.
    static double separatorX(double width, double longestCaption);
    static double valueTextX(double width, double longestCaption);
    static int16_t editorWidth(double width, double longestCaption);
    // Top of the row under the pointer: y - (round(y) mod 19).
    static double rowTop(double y);
    // Row number under the pointer when row `first` is drawn at the top.
    static int16_t rowAt(double y, int first);
    // The scroll bar's maximum for `rows` rows in a grid `height` pixels
    // high (the minimum is 1), or nothing when all rows fit.
    static std::optional<int16_t> scrollMaximum(int rows, double height);
};

} // namespace vantrel
