#pragma once
// Loading through the designer's own main window, shown, with its loading
// window: as a user opens a project file.
#include <QString>
#include <memory>

namespace bench {

class WindowLoad
{
public:
    WindowLoad();
    ~WindowLoad();
    // False when the program's window is not part of this build.
    static bool available();

    // Reads the file into the shown window's design and lets the canvas
    // paint it; fails the run when the load reports a failure or gives
    // another number of components.
    void load(const QString& path, int expected);
    // "&Neues Projekt" as far as the design goes, with the deletions done.
    void clear();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace bench
