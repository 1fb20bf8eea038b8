/*
 * Watches a widget through an event filter whose QObject parent is that widget, so the filter is
 * deleted together with it. A left press or double click only sets m_pressed. The left release
 * that follows clears it and runs the callback through platform::guarded when the pointer is still
 * inside the widget. Events of other buttons pass through.
 */
#include "app/dialogs/ClickHandler.h"

#include "platform/RuntimeError.h"

#include <QMouseEvent>
#include <QWidget>

namespace app {

ClickHandler::ClickHandler(QWidget* widget, std::function<void()> onClick)
    : QObject(widget), m_onClick(std::move(onClick))
{
    widget->installEventFilter(this);
}

void ClickHandler::install(QWidget* widget, std::function<void()> onClick)
{
    new ClickHandler(widget, std::move(onClick));
}

bool ClickHandler::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_pressed = true;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !m_pressed)
            return false;
        m_pressed = false;
        auto* widget = static_cast<QWidget*>(watched);
        // Releasing outside the widget drops the click, but the release is still consumed.
        if (widget->rect().contains(mouse->position().toPoint()))
            platform::guarded(m_onClick);
        return true;
    }
    default:
        return false;
    }
}

} // namespace app
