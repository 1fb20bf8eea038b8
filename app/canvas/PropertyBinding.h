#pragma once
// The property grid bound to the selection: LoadProperties rebuilds the
// grid's whole model from the selected component, and an edit in the grid
// is written into the component's property by name and the grid rebuilt.
// A position the project file cannot store, or a size no widget can take,
// is refused (overflow) before it reaches the component, and so is a text
// with a character the files cannot hold (380); other texts reach it
// composed. A new name that cannot be the component's Java variable is
// refused (380) with the reason, and so is a handler flag ticked whose event
// method the class has already; radio buttons the collection editor added
// are numbered so that no other name of the design repeats theirs.
// A failure in either is reported under its location tag and abandons the
// rest of the step; after a refused edit the grid is told so and rebuilt,
// so that it shows what the component holds. The grid shows the report of a
// refused edit when it may: at once after Enter, but only after the event
// when the keyboard was leaving its text box. By then the keyboard may have
// selected another component: the refused one is selected again, so that
// the typed text goes back to its own row, and where it is gone the report
// names it and the row.
// With a radio group selected, the grid hands the collection editor the
// check of the names typed for its buttons, which the editor asks as it
// takes each one and for all of them before it closes.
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
    // Selects that component again, unless it is selected or gone; whether
    // it is the selected one now.
    bool reselect(components::DesignComponent* c);
    // Has the collection editor check the names typed for that group's
    // radio buttons.
    void installOptionButtonsCheck(components::DesignComponent& group);
    void trapped(const QString& tag, const std::function<void()>& body);

    vantrel::ctlPropertyList& m_grid;
    project::DesignModel& m_model;
    CanvasState& m_state;
    QWidget* m_owner;
};

} // namespace app
