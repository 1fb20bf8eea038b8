#pragma once
// The pictures of the slider preview, drawn in code and registered in the
// bitmap registry: SLIDER_H_LEFT, SLIDER_H_RIGHT, SLIDER_H_BAR and the thumb
// SLIDER_H of the horizontal slider, and SLIDER_V_TOP, SLIDER_V_BOTTOM,
// SLIDER_V_BAR and SLIDER_V of the vertical one (the horizontal pictures
// turned a quarter turn anticlockwise).
#include <QImage>

namespace components {

void registerSliderBitmaps();

// A picture turned a quarter turn anticlockwise: its right column becomes
// the top row.
QImage turnedAnticlockwise(const QImage& image);

} // namespace components
