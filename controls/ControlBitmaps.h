#pragma once
// The library's 20 x 20 bitmaps, drawn in code and registered by name in
// platform::Bitmaps: "up", "down", "left", "right", "plus", "minus", each
// also with its hover or selected look ending in "_s".
//
// Plain look: white, framed in RGB(200, 200, 200), with a grey symbol.
// "_s" look: filled with RGB(220, 220, 220), framed alike, with a white
// symbol.
#include "controls/VantrelExport.h"

#include <QColor>
#include <QImage>
#include <QStringList>

namespace vantrel {

constexpr int BitmapSize = 20;

// The library's common colours.
VANTREL_EXPORT QColor frameColour();     // RGB(200, 200, 200)
VANTREL_EXPORT QColor highlightColour(); // RGB(220, 220, 220)

// Registers all bitmaps (once); every control calls it on creation.
VANTREL_EXPORT void ensureControlBitmaps();
VANTREL_EXPORT QStringList controlBitmapNames();

} // namespace vantrel
