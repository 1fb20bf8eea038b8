#pragma once
// Holds back the previews' repaints while a design is built up piece by
// piece (a project-file record, an imported component). While a batch is
// open a component's Refresh and the sizing of its picture only note that
// they are due; when the outermost batch ends, each noted component takes
// its final size once and is painted once, and its picture is shared with
// those of like components. A component that takes the selection in a
// batch shows its grip when the batch ends. Every repaint paints the whole
// picture from the component's state, so the picture is the one the
// repaints in between would have left.
#include <QPointer>
#include <vector>

namespace components {

class DesignComponent;

class RepaintBatch
{
public:
    RepaintBatch();
    ~RepaintBatch();
    RepaintBatch(const RepaintBatch&) = delete;
    RepaintBatch& operator=(const RepaintBatch&) = delete;

    static bool isOpen();

private:
    friend class DesignComponent;
    static void note(DesignComponent* component);
    static void finish();
};

} // namespace components
