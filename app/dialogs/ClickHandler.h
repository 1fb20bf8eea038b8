#pragma once
// Gives any widget a Click: a left-button press on the widget followed by
// the release inside it. Labels and pictures have no click of their own;
// the handler runs guarded, and the mouse events it takes do not reach the
// widget's parent.
#include <QObject>
#include <functional>

class QWidget;

namespace app {

class ClickHandler : public QObject
{
public:
    // Installs a handler on the widget; it lives as long as the widget.
    static void install(QWidget* widget, std::function<void()> onClick);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClickHandler(QWidget* widget, std::function<void()> onClick);

    std::function<void()> m_onClick;
    bool m_pressed = false;
};

} // namespace app
