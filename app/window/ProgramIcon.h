#pragma once
// The program's icon, drawn here: a small designed window (blue title bar,
// a label, a text field and a button on a dotted grid) with a pencil.
// Shapes only, so it needs no fonts and can be drawn before the
// application object exists.
#include <QIcon>
#include <QImage>
#include <vector>

namespace app {

// A square picture of size x size pixels with a transparent background.
QImage drawProgramIcon(int size);

// The icon of the program's windows, offered at the given sizes. Each size
// is drawn only when it is first asked for, so that the program's start
// does not pay for pictures the window system may never show.
QIcon programIcon(const std::vector<int>& sizes);

} // namespace app
