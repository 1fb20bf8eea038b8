#pragma once
// Hands events to a shown window one at a time as the window system does:
// each is delivered completely, then the work it queued runs. Notes whether
// something the test watches happened while an event was still being
// handled.
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace controltest {

class WindowInput
{
public:
    explicit WindowInput(QWidget& window) : m_widget(window) {}

    QWindow* window() const { return m_widget.windowHandle(); }

    void key(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {})
    {
        deliver([&] { qt_handleKeyEvent(window(), type, key, modifiers, text); });
    }
    void keyClick(Qt::Key k, Qt::KeyboardModifiers modifiers = {}, const QString& text = {})
    {
        key(QEvent::KeyPress, k, modifiers, text);
        key(QEvent::KeyRelease, k, modifiers, text);
    }
    // Alt held, the letter pressed and let go, Alt let go.
    void altShortcut(Qt::Key letter)
    {
        const QString text(QChar(letter).toLower());
        key(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        key(QEvent::KeyPress, letter, Qt::AltModifier, text);
        key(QEvent::KeyRelease, letter, Qt::AltModifier, text);
        key(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    }
    // Puts the text in where the keyboard is, as a paste does.
    void paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        deliver([&] { QTest::keySequence(window(), QKeySequence::Paste); });
    }
    // A press and its release at `at` in the window's coordinates.
    void click(QPoint at)
    {
        mouse(at, Qt::LeftButton, QEvent::MouseButtonPress);
        mouse(at, Qt::NoButton, QEvent::MouseButtonRelease);
    }
    // A press and its release at `at` in the coordinates of `on`.
    void click(const QWidget& on, QPoint at) { click(on.mapTo(&m_widget, at)); }
    // A press and its release delivered without running what they queued.
    void clickOnly(const QWidget& on, QPoint at)
    {
        const QPoint in = on.mapTo(&m_widget, at);
        deliverOnly([&] { mouseEvent(in, Qt::LeftButton, QEvent::MouseButtonPress); });
        deliverOnly([&] { mouseEvent(in, Qt::NoButton, QEvent::MouseButtonRelease); });
    }
    // A key press delivered without running what it queued: the test acts
    // before the queued work runs.
    void keyPressOnly(Qt::Key k, Qt::KeyboardModifiers modifiers)
    {
        deliverOnly([&] { qt_handleKeyEvent(window(), QEvent::KeyPress, k, modifiers); });
    }
    // Delivers one event without running what it queued.
    void deliverOnly(const std::function<void()>& event)
    {
        m_delivering = true;
        event();
        m_delivering = false;
    }
    bool delivering() const { return m_delivering; }

private:
    void mouse(QPoint at, Qt::MouseButtons held, QEvent::Type type)
    {
        deliver([&] { mouseEvent(at, held, type); });
    }
    void mouseEvent(QPoint at, Qt::MouseButtons held, QEvent::Type type)
    {
        // Far apart in time: no two presses make a double click.
        static int time = 0;
        time += 10000;
        qt_handleMouseEvent(window(), at, window()->mapToGlobal(at), held, Qt::LeftButton, type, {}, time);
    }
    void deliver(const std::function<void()>& event)
    {
        deliverOnly(event);
        QCoreApplication::processEvents();
    }

    QWidget& m_widget;
    bool m_delivering = false;
};

} // namespace controltest
