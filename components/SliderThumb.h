#pragma once
// Where the slider preview puts its thumb, in pixels. The thumb's offset
// from Min's end of the track is k = (length - 16) / (Max - Min) *
// (value - Min), rounded; the differences are formed wide enough for any
// two 32-bit values. Min lies at the left end of a horizontal slider and at
// the bottom of a vertical one.
//
// An empty range (Min = Max) has no such offset: there the Java slider puts
// its thumb at the start of its track, which is the left end of a
// horizontal slider and the top of a vertical one, and so does the preview.
#include <cstdint>

namespace components::SliderThumb {

// The thumb's left edge in a horizontal slider of this inner width:
// k + 8 - 5.5, rounded (k + 2 for even k, k + 3 for odd k).
double left(double width, int32_t min, int32_t max, int32_t value);

// The thumb's top edge in a vertical slider of this inner height:
// height - m with m = k + 8 + 5.5, rounded.
double top(double height, int32_t min, int32_t max, int32_t value);

} // namespace components::SliderThumb
