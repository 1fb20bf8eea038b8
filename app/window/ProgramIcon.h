#pragma once
// The program's icon, drawn here: a small designed window (blue title bar,
// a label, a text field and a button on a dotted grid) with a pencil.
// Shapes only, so it needs no fonts and can be drawn before the
// application object exists.
#include <QImage>

namespace app {

// A square picture of size x size pixels with a transparent background.
QImage drawProgramIcon(int size);

} // namespace app
