#pragma once
// Loading through the designer's own main window, shown, with its loading
// window: as a user opens a project file. Also the gestures a user makes on
// the loaded design, each timed from sending its event until every posted
// event and repaint has run.
#include <QString>
#include <memory>
#include <vector>

namespace bench {

// Seconds per gesture, one value per event sent.
struct Gestures
{
    std::vector<double> select;     // a press and release on another component
    std::vector<double> drag;       // one mouse move with the button held
    std::vector<double> width;      // "Breite" changed in the property grid
    std::vector<double> caption;    // "Beschriftung" changed in the property grid
    std::vector<double> scroll;     // one step of the vertical scroll bar
};

class WindowLoad
{
public:
    WindowLoad();
    ~WindowLoad();
    // False when the program's window is not part of this build.
    static bool available();

    // Reads the file into the shown window's design and lets the canvas
    // paint it; fails the run when the load reports a failure or gives
    // another number of components. Returns the seconds of the first paint
    // after the load (the time from the loading window's end until every
    // repaint has run).
    double load(const QString& path, int expected);
    // "&Neues Projekt" as far as the design goes, with the deletions done.
    void clear();

    // The gestures on the loaded design, each sent `count` times; fails the
    // run when a gesture has no effect.
    Gestures gestures(int count);

    // An empty design of side x side pixels: the seconds of one scroll step
    // and of one window resize, each sent `count` times.
    void hugeDesign(int side, int count, std::vector<double>& scroll, std::vector<double>& resize);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace bench
