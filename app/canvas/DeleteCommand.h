#pragma once
// The Delete key deletes the selected component. An application event
// filter previews every key going down in the main window before the
// focused widget gets it, and always lets the key through.
//
// Deleting hides the component; once its list holds no visible component
// any more, the list is emptied (its elements are freed later, after the
// key's delivery). Only a key typed while the keyboard is on the design
// (the canvas or one of its components) deletes: Delete in the property
// grid, the toolbox or anywhere else of the window deletes nothing. Delete
// typed into a text-editing widget edits the text and deletes nothing, and
// so does Delete while any in-place editor of a property grid of the window
// is shown: the user is editing a property.
#include "app/state/CanvasState.h"

#include <QObject>

namespace project {
class DesignModel;
}

namespace app {

class DeleteCommand : public QObject
{
    Q_OBJECT
public:
    // Previews the keys of `window` and its children; after a deletion the
    // canvas takes the focus, so that focus and selection agree.
    DeleteCommand(CanvasState& state, CanvasServices services, project::DesignModel& model, QWidget* window,
                  QWidget* canvas);
    ~DeleteCommand() override;

    // KeyCode is a Qt key; Shift is not examined.
    void Form_KeyDown(int keyCode, int shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The keyboard is on the canvas or one of its components.
    bool onDesign(const QWidget* focus) const;
    bool gridEditorShown() const;

    CanvasState& m_state;
    CanvasServices m_services;
    project::DesignModel& m_model;
    QWidget* m_window;
    QWidget* m_canvas;
};

// Whether the widget edits text, so that Delete belongs to it.
bool editsText(const QWidget* widget);

} // namespace app
