#pragma once
// Watches over the property grid's text box while the keyboard leaves it
// for another part of the grid's window: a press anywhere outside the box
// (the window hears of it before the pressed widget takes the focus), a
// shortcut of another widget (a menu's or a button's Alt key), the focus
// moving on, a menu opening. Before that goes on, what was typed is stored
// as Enter stores it.
//
// A command key of the window typed into the text box (Ctrl+S, F1 ...) runs
// its command only once the key's event is over, after what was typed is
// stored, never inside the event.
//
// A value the host refuses stops what took the keyboard, where it can: the
// press (with its drag and release), the shortcut or the command is dropped.
// A focus change has happened already and cannot be stopped. Once the event
// is over, a queued step closes a menu that opened during it, has the host
// bring the edit's subject back into the grid, opens the text box again on
// the row the text was typed in, with that text, and only then has the host
// tell the user why. A subject that no longer exists gets no text box: the
// host's message then names what the value was typed for.
#include "controls/VantrelExport.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QWidget;

namespace vantrel {

class ctlTextBox;

class VANTREL_EXPORT TextBoxGuard : public QObject
{
    Q_OBJECT
public:
    // What was typed into the text box, and the key of its row.
    struct TypedEdit
    {
        QString key;
        QString text;
    };
    // Tells the user why the host refused a value. `rowBack`: the text box
    // is open again on the value's row; false when the row could not come
    // back, and the message should say what the value was for.
    using Tell = std::function<void(bool rowBack)>;
    // Brings the subject of the refused edit back into the grid (selects it
    // again when the grid shows another one by now); false when the subject
    // no longer exists.
    using Restore = std::function<bool()>;

    // What the guard asks of the grid.
    struct Grid
    {
        // The open text edit when its text differs from the value it opened
        // with; nothing otherwise.
        std::function<std::optional<TypedEdit>()> changedEdit;
        // Stores the open text edit as Enter does; the host answers through
        // its PropertyChanged handler, a refusal by calling refuse().
        std::function<void()> commit;
        // Opens the text box on the property row of that key with that
        // text; false when the grid shows no such row.
        std::function<bool(const TypedEdit&)> reopen;
    };

    // `grid` is the widget that holds `box`; both outlive the guard.
    TextBoxGuard(QWidget& grid, ctlTextBox& box, Grid calls);
    ~TextBoxGuard() override;

    // The host did not take the value just reported. During a store of the
    // guard's the refusal waits for it; otherwise (Enter) the user is told
    // at once.
    void refuse(Tell tell, Restore restore);

    // Stores a changed text edit inside an event that takes the keyboard
    // away from it, or closes its window. False when the host refused it:
    // the caller drops the event if it can, and the rest (the text box
    // again, the host's message) follows after it.
    bool leave();

    // Stores a changed text edit for a command that is about to use the
    // values. False when the host refused it: the text box is then open
    // again with the typed text, and the user has been told.
    bool storeNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Refusal
    {
        Tell tell;
        Restore restore;
    };
    struct Refused
    {
        TypedEdit edit;
        Refusal refusal;
    };

    // Stores a changed edit; the edit and the host's refusal when it was
    // refused.
    std::optional<Refused> store();
    // Closes the menus that opened as the keyboard left, brings the subject
    // and its text box back, and tells why.
    void returnTo(const Refused& refused, const std::vector<QPointer<QWidget>>& popups);
    // A press on, or a shortcut of, that widget turns away from the text
    // box.
    bool leavesTextBox(const QWidget* target) const;
    // The text box is shown and has the keyboard.
    bool keyboardInBox() const;
    // A command's key typed into the text box: stores what was typed, and
    // runs the command once the key's event is over unless the value was
    // refused.
    void leaveForCommand(QAction& command);
    // The widget of the grid's window under a press that the window itself
    // receives (before Qt hands the focus to that widget), or that widget.
    QWidget* pressedWidget(QObject* watched, const QEvent& press) const;
    bool focusLeaves(int reason) const;
    bool ownsWidget(const QWidget* w) const;
    // The menus open now that are no part of the grid.
    std::vector<QPointer<QWidget>> foreignPopups() const;

    QWidget& m_grid;
    ctlTextBox& m_box;
    Grid m_calls;
    bool m_storing = false;
    std::optional<Refusal> m_refusal;
    // A press dropped for a refused edit: its moves and release go nowhere.
    bool m_holdMouse = false;
};

} // namespace vantrel
