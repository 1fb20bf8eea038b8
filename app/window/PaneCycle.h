#pragma once
// Moves the keyboard between the main window's panes with F6 (and back
// with Shift+F6): toolbox, canvas, property grid, and round again. The
// canvas pane hands the focus to the selected component when there is one,
// so the selection survives a round through the other panes; otherwise to
// the canvas itself.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace app {

class PaneCycle : public QObject
{
    Q_OBJECT
public:
    // `panes` in their order; `target` gives the widget that takes the focus
    // for a pane (by default the pane itself).
    PaneCycle(QWidget* window, std::vector<QWidget*> panes,
              std::function<QWidget*(QWidget* pane)> target = {});

    // The pane holding `focus` (the pane itself or one of its children), or
    // -1.
    int paneOf(const QWidget* focus) const;
    // The pane after (or before) the one holding `focus`; from outside every
    // pane, the first (or the last).
    int nextPane(const QWidget* focus, bool backwards) const;
    // Moves the focus one pane on or back from the window's focus widget.
    void move(bool backwards);

private:
    QWidget* m_window;
    std::vector<QPointer<QWidget>> m_panes;
    std::function<QWidget*(QWidget*)> m_target;
};

} // namespace app
