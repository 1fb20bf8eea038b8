#pragma once
// The property grid bound to the selection: LoadProperties rebuilds the
// grid's whole model from the selected component, and an edit in the grid
// is written into the component's property by name and the grid rebuilt.
// A position the project file cannot store, or a size no widget can take,
// is refused (overflow) before it reaches the component, and so is a text
// with a character the files cannot hold (380); other texts reach it
// composed.
// A failure in either is reported under its location tag and abandons the
// rest of the step; after a refused edit the grid is told so and rebuilt,
// so that it shows what the component holds. The grid shows the report of a
// refused edit when it may: at once after Enter, but only after the event
// when the keyboard was leaving its text box.
#include "app/state/CanvasState.h"

#include <QObject>
#include <QVariant>

namespace project {
class DesignModel;
}
namespace vantrel {
class ctlPropertyList;
}

namespace app {

class PropertyBinding : public QObject
{
    Q_OBJECT
public:
    static const QString LoadPropertiesTag;
    static const QString PropertyChangedTag;

    // Connects itself to the grid's PropertyChanged. Failures are reported
    // owned by the given window (none: the main window).
    PropertyBinding(vantrel::ctlPropertyList& grid, project::DesignModel& model, CanvasState& state,
                    QWidget* owner = nullptr);

    void LoadProperties();
    void plProperties_PropertyChanged(const QString& nKey, const QVariant& nValue);

private:
    void trapped(const QString& tag, const std::function<void()>& body);

    vantrel::ctlPropertyList& m_grid;
    project::DesignModel& m_model;
    CanvasState& m_state;
    QWidget* m_owner;
};

} // namespace app
