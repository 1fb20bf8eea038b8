// The designer's own start, as the program runs it, with a design on its
// command line: ends at the first frame that paints the loaded design.
#include "FirstFrame.h"

#include "app/window/ProgramStart.h"
#include "app/window/frmMain.h"
#include "app/canvas/DesignCanvas.h"

int main(int argc, char** argv)
{
    return app::runProgram(argc, argv, [](app::frmMain& window) {
        new FirstFrame(window.picContainer());
    });
}
