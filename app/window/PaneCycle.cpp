/*
 * Adds two window-wide actions, F6 and Shift+F6, whose handlers call move. move finds the pane
 * holding the focus with paneOf, steps on with nextPane and focuses that pane or the widget the
 * target function picks for it.
 */
#include "app/window/PaneCycle.h"

#include "platform/RuntimeError.h"

#include <QAction>
#include <QWidget>

namespace app {

PaneCycle::PaneCycle(QWidget* window, std::vector<QWidget*> panes, std::function<QWidget*(QWidget*)> target)
    : QObject(window), m_window(window), m_target(std::move(target))
{
    // QPointer turns a deleted pane into null, which paneOf skips and move stops at.
    for (QWidget* pane : panes)
        m_panes.emplace_back(pane);
    auto shortcut = [&](const QKeySequence& keys, bool backwards) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, backwards] { platform::guarded([&] { move(backwards); }); });
        m_window->addAction(action);
    };
    shortcut(QKeySequence(Qt::Key_F6), false);
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), true);
}

int PaneCycle::paneOf(const QWidget* focus) const
{
    for (size_t i = 0; i < m_panes.size(); ++i) {
        const QWidget* pane = m_panes[i];
        if (pane && focus && (focus == pane || pane->isAncestorOf(focus)))
            return int(i);
    }
    return -1;
}

int PaneCycle::nextPane(const QWidget* focus, bool backwards) const
{
    const int n = int(m_panes.size());
    const int current = paneOf(focus);
    if (current < 0)
        return backwards ? n - 1 : 0;
    // Adding n - 1 steps back without a negative remainder: with three panes, going back from pane
    // 0 gives (0 + 2) % 3 = 2.
    return (current + (backwards ? n - 1 : 1)) % n;
}

void PaneCycle::move(bool backwards)
{
    if (m_panes.empty())
        return;
    QWidget* pane = m_panes[size_t(nextPane(m_window->focusWidget(), backwards))];
    if (!pane)
        return;
    QWidget* target = m_target ? m_target(pane) : pane;
    (target ? target : pane)->setFocus(Qt::OtherFocusReason);
}

} // namespace app
