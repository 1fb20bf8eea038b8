#pragma once
// Real to integer: the nearest integer, a half goes to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). This is the one rounding rule of Korvi,
// for coordinates, percentages, scroll ranges and integer properties alike.
#include <cstdint>

namespace platform {

double roundHalfEven(double value);

// Rounded and range-checked; out of range (or not a number) fails with
// RuntimeError 6 (overflow).
int16_t toInt16(double value);
int32_t toInt32(double value);

// Rounded pixel position for drawing: never fails, clamps to the int range.
int toPixel(double value);

} // namespace platform
