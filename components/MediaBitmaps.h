#pragma once
// The 64 x 64 icons of the media components, drawn in code and registered
// in the bitmap registry: DUMMY_BILD (a framed screen showing a grid of
// small photographs), DUMMY_TON (a large note in front of staves) and
// DUMMY_FILM (a film clapperboard).
namespace components {

void registerMediaBitmaps();

} // namespace components
