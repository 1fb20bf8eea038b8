#pragma once
// Loading through the designer's own main window, shown, with its loading
// window: as a user opens a project file. Also the gestures a user makes on
// the loaded design, each timed from sending its event until every posted
// event and repaint has run.
#include <QString>
#include <memory>
#include <vector>

namespace components {
class DesignComponent;
}

namespace bench {

// Seconds per gesture, one value per event sent.
struct Gestures
{
    std::vector<double> select;     // a press and release on another component
    std::vector<double> drag;       // one mouse move with the button held
    std::vector<double> width;      // "Breite" changed in the property grid
    std::vector<double> caption;    // "Beschriftung" changed in the property grid
    std::vector<double> scroll;     // one step of the vertical scroll bar
    std::vector<double> rename;     // "Name" changed in the property grid
    std::vector<double> menuName;   // one key in the menu editor's caption box
    std::vector<double> remove;     // the Delete key on the selected component
};

// One opening of the code window.
struct CodeWindowRun
{
    double seconds = 0;    // "Code generieren" until the text box has painted
    long characters = 0;   // the length of the Java text shown
    long peakKiB = 0;      // the process's memory peak meanwhile, above its size before
};

class WindowLoad
{
public:
    WindowLoad();
    ~WindowLoad();
    // False when the program's window is not part of this build.
    static bool available();

    // Opens the file in the shown window (its open command's load, which
    // also makes the design as read the saved state) and lets the canvas
    // paint it; fails the run when the load reports a failure or gives
    // another number of components. Returns the seconds of the first paint
    // after the load (the time from the loading window's end until every
    // repaint has run).
    double load(const QString& path, int expected);
    // "&Neues Projekt" as far as the design goes, with the deletions done.
    void clear();

    // The gestures on the loaded design, each sent `count` times; fails the
    // run when a gesture has no effect. The last one deletes `count`
    // components, or all of a smaller design. A design without a component
    // that has a caption and a grip gives no drag, width or caption times.
    Gestures gestures(int count);
    // Only the drag: `count` mouse moves with the button held on one
    // component, for a profiler.
    std::vector<double> drag(int count);

    // "Code generieren" on the loaded design: generates, colours and shows
    // the code window until its text box has painted, then closes it.
    CodeWindowRun codeWindow();

    // An empty design of side x side pixels: the seconds of one scroll step
    // and of one window resize, each sent `count` times.
    void hugeDesign(int side, int count, std::vector<double>& scroll, std::vector<double>& resize);

private:
    struct Parts;
    // A component in the middle of the design with a caption and a grip.
    components::DesignComponent* captioned() const;
    // "Name" of the selected component changed in the grid, to a new name
    // and back by turns.
    std::vector<double> renames(components::DesignComponent* target, int count);
    // Keys typed into the caption box of the menu editor, opened through
    // the window's command, until the proposed menu name shows.
    std::vector<double> menuNameKeys(int count);
    std::vector<double> dragMoves(components::DesignComponent* target, int count);
    std::unique_ptr<Parts> m_parts;
};

} // namespace bench
