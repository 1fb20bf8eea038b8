#pragma once
// The designer's start as the program runs it: reads the user's settings,
// shows the main window, opens the project file named on the command line
// and runs the event loop until the window closes.
#include <functional>

namespace app {

class frmMain;

// `started`, when given, sees the main window once it is shown and the
// command line's project is open, just before the event loop runs.
int runProgram(int argc, char** argv, const std::function<void(frmMain&)>& started = {});

} // namespace app
