#include "controls/TextBoxGuard.h"

#include "controls/ctlTextBox.h"
#include "platform/RuntimeError.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace vantrel {

TextBoxGuard::TextBoxGuard(QWidget& grid, ctlTextBox& box, Grid calls)
    : m_grid(grid), m_box(box), m_calls(std::move(calls))
{
    // The text field's focus, and the presses and shortcut keys of the
    // whole window.
    m_box.txtText()->installEventFilter(this);
    qApp->installEventFilter(this);
}

TextBoxGuard::~TextBoxGuard()
{
    qApp->removeEventFilter(this);
    m_box.txtText()->removeEventFilter(this);
}

void TextBoxGuard::refuse(Tell tell, Restore restore)
{
    if (m_storing) {
        m_refusal = Refusal{std::move(tell), std::move(restore)};
        return;
    }
    if (tell)
        tell(true);
}

std::optional<TextBoxGuard::Refused> TextBoxGuard::store()
{
    if (m_storing)
        return std::nullopt;
    const std::optional<TypedEdit> edit = m_calls.changedEdit();
    if (!edit)
        return std::nullopt;
    m_storing = true;
    m_refusal.reset();
    const auto stored = qScopeGuard([this] { m_storing = false; });
    m_calls.commit();
    if (!m_refusal)
        return std::nullopt;
    return Refused{*edit, *std::exchange(m_refusal, std::nullopt)};
}

bool TextBoxGuard::storeNow()
{
    const std::optional<Refused> refused = store();
    if (!refused)
        return true;
    // The host has shown the component's value again; the user gets the
    // typed text back to correct it.
    returnTo(*refused, {});
    return false;
}

bool TextBoxGuard::leave()
{
    std::optional<Refused> refused;
    platform::guarded([&] { refused = store(); });
    if (!refused)
        return true;
    // Only a menu open now opened on the way: while the keyboard was in the
    // text box, no menu was (it would have taken the keyboard).
    std::vector<QPointer<QWidget>> popups = foreignPopups();
    // Qt is still handling the event that took the keyboard (a shortcut, a
    // press, a focus change): a modal message from in here would let it go
    // on with state that the message changed.
    QTimer::singleShot(0, this, [this, refused = *refused, popups = std::move(popups)] {
        platform::guarded([&] { returnTo(refused, popups); });
    });
    return false;
}

void TextBoxGuard::returnTo(const Refused& refused, const std::vector<QPointer<QWidget>>& popups)
{
    for (const QPointer<QWidget>& popup : popups)
        if (popup && popup->isVisible())
            popup->close();
    const Refusal& r = refused.refusal;
    // The text goes back only to the row it was typed in: a grid that
    // shows another subject by now shows that one again first, and one
    // whose subject is gone opens nothing.
    const bool rowBack = (!r.restore || r.restore()) && m_calls.reopen(refused.edit);
    if (r.tell)
        r.tell(rowBack);
}

std::vector<QPointer<QWidget>> TextBoxGuard::foreignPopups() const
{
    std::vector<QPointer<QWidget>> popups;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::Popup && w->isVisible() && !ownsWidget(w->parentWidget()))
            popups.emplace_back(w);
    return popups;
}

bool TextBoxGuard::ownsWidget(const QWidget* w) const { return w && (w == &m_grid || m_grid.isAncestorOf(w)); }

bool TextBoxGuard::leavesTextBox(const QWidget* target) const
{
    // Presses in other windows (a dialog, the text field's own context
    // menu) leave nothing.
    return !m_box.isHidden() && target->window() == m_grid.window() && target != &m_box &&
           !m_box.isAncestorOf(target);
}

bool TextBoxGuard::keyboardInBox() const
{
    const QWidget* focus = QApplication::focusWidget();
    return !m_box.isHidden() && focus && (focus == &m_box || m_box.isAncestorOf(focus));
}

void TextBoxGuard::leaveForCommand(QAction& command)
{
    if (!leave())
        return;
    // The command finds the value stored, and Qt done with the key.
    QTimer::singleShot(0, &command, [command = QPointer<QAction>(&command)] {
        platform::guarded([&] {
            if (command)
                command->trigger();
        });
    });
}

QWidget* TextBoxGuard::pressedWidget(QObject* watched, const QEvent& press) const
{
    if (watched->isWidgetType())
        return static_cast<QWidget*>(watched);
    QWidget* top = m_grid.window();
    if (watched != top->windowHandle())
        return nullptr;
    QWidget* child = top->childAt(static_cast<const QMouseEvent&>(press).position().toPoint());
    return child ? child : top;
}

bool TextBoxGuard::focusLeaves(int reason) const
{
    if (reason == Qt::ActiveWindowFocusReason)
        return false;
    if (reason == Qt::PopupFocusReason) {
        // A menu opening; the text field's own context menu is part of it.
        const QWidget* popup = QApplication::activePopupWidget();
        return !(popup && ownsWidget(popup->parentWidget()));
    }
    // The focus has already moved on when the old widget hears of it.
    return !ownsWidget(QApplication::focusWidget());
}

bool TextBoxGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
        // A command's key: its command waits for the value and the end of
        // the key's event.
        if (auto* command = qobject_cast<QAction*>(watched)) {
            if (!keyboardInBox())
                break;
            leaveForCommand(*command);
            return true;
        }
        // A mnemonic of the menu bar or of another widget: the value is
        // stored before the menu opens or the widget acts, and a refused one
        // stops it.
        if (watched->isWidgetType() && leavesTextBox(static_cast<QWidget*>(watched)) && !leave())
            return true;
        break;
    case QEvent::MouseButtonPress:
        m_holdMouse = false;
        [[fallthrough]];
    case QEvent::MouseButtonDblClick: {
        // Also presses on widgets that take no focus: the toolbox, the menu
        // bar, a scroll bar. The window hears of a press before Qt gives the
        // pressed widget the focus, so that a refused value keeps the
        // selection.
        const QWidget* pressed = pressedWidget(watched, *event);
        if (!pressed || pressed->window() != m_grid.window())
            break;
        if (m_holdMouse || (leavesTextBox(pressed) && !leave())) {
            m_holdMouse = true;
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        // The rest of a dropped press: drags and the release.
        const QWidget* target = m_holdMouse ? pressedWidget(watched, *event) : nullptr;
        if (!target || target->window() != m_grid.window())
            break;
        const bool held = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
        if (!held)
            m_holdMouse = false;
        if (held || event->type() == QEvent::MouseButtonRelease)
            return true;
        break;
    }
    case QEvent::FocusOut:
        // The focus has moved on already: what took it cannot be stopped,
        // but the refused value comes back once the move is over.
        if (watched == m_box.txtText() && focusLeaves(static_cast<QFocusEvent*>(event)->reason()))
            leave();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vantrel
