#pragma once
// Screen units. Korvi works at the standard setting of 96 dots per inch.
namespace platform {

constexpr int TwipsPerPixel = 15;

inline double pixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }

} // namespace platform
