/*
 * Turns Qt mouse and wheel events into WindowMessage triples and back, and runs those messages
 * through a per-window chain of clsMsgHook objects. addHook creates a HookChain child of the
 * window and installs it as the window's event filter. Its eventFilter calls HookWindowProc, which
 * builds the message, copies the hook list and, when a live hook wants the message, starts pass at
 * the newest hook. pass calls RaiseBefore from the newest hook to the oldest, then delivers to the
 * window, then calls RaiseAfter in the reverse order. A hook that sets the message number to 0
 * cancels the message.
 */
#include "controls/modMsgHookProc.h"

#include "controls/clsMsgHook.h"
#include "platform/Rounding.h"

#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QVector>
#include <QWheelEvent>
#include <QWidget>

namespace vantrel::modMsgHookProc {

namespace {

// The mouse messages of the table: event type and button per message.
struct MouseMessage
{
    qint32 uMsg;
    QEvent::Type type;
    Qt::MouseButton button;
};

// Lookups take the first entry whose event type and button both match. Moves pair with NoButton
// because a move event reports no changed button.
const MouseMessage MouseMessages[] = {
    {WM_MOUSEMOVE, QEvent::MouseMove, Qt::NoButton},
    {WM_LBUTTONDOWN, QEvent::MouseButtonPress, Qt::LeftButton},
    {WM_LBUTTONUP, QEvent::MouseButtonRelease, Qt::LeftButton},
    {WM_LBUTTONDBLCLK, QEvent::MouseButtonDblClick, Qt::LeftButton},
    {WM_RBUTTONDOWN, QEvent::MouseButtonPress, Qt::RightButton},
    {WM_RBUTTONUP, QEvent::MouseButtonRelease, Qt::RightButton},
    {WM_RBUTTONDBLCLK, QEvent::MouseButtonDblClick, Qt::RightButton},
    {WM_MBUTTONDOWN, QEvent::MouseButtonPress, Qt::MiddleButton},
    {WM_MBUTTONUP, QEvent::MouseButtonRelease, Qt::MiddleButton},
    {WM_MBUTTONDBLCLK, QEvent::MouseButtonDblClick, Qt::MiddleButton},
};

// The key and button flags of a message and their Qt counterparts.
const struct
{
    // Shared by both directions of the conversion, so the flag bits and the buttons always map the
    // same way.
    qint32 flag;
    Qt::MouseButton button;
} ButtonFlags[] = {{MK_LBUTTON, Qt::LeftButton}, {MK_RBUTTON, Qt::RightButton}, {MK_MBUTTON, Qt::MiddleButton}};

const struct
{
    qint32 flag;
    Qt::KeyboardModifier modifier;
} ModifierFlags[] = {{MK_SHIFT, Qt::ShiftModifier}, {MK_CONTROL, Qt::ControlModifier}};

// For example, the left button held with Shift gives 0x01 | 0x04 = 0x05.
qint32 keyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    qint32 state = 0;
    for (const auto& b : ButtonFlags)
        if (buttons & b.button)
            state |= b.flag;
    for (const auto& m : ModifierFlags)
        if (modifiers & m.modifier)
            state |= m.flag;
    return state;
}

// The Shift and Control bits are ignored here; modifiersOf reads them.
Qt::MouseButtons buttonsOf(qint32 state)
{
    Qt::MouseButtons buttons;
    for (const auto& b : ButtonFlags)
        if (state & b.flag)
            buttons |= b.button;
    return buttons;
}

Qt::KeyboardModifiers modifiersOf(qint32 state)
{
    Qt::KeyboardModifiers modifiers;
    for (const auto& m : ModifierFlags)
        if (state & m.flag)
            modifiers |= m.modifier;
    return modifiers;
}

// x goes into the low word and y into the high word: (10, 20) gives 20 × 65536 + 10 = 1310730.
qint32 pointParam(const QPointF& p) { return makeLong(platform::toPixel(p.x()), platform::toPixel(p.y())); }
// The halves are read as signed values, so negative coordinates survive: a low word of 0xFFFB
// gives x = -5.
QPoint pointOf(qint32 lParam) { return QPoint(lowWord(lParam), highWord(lParam)); }

// The chain of hooks of one window, oldest first. It lives as a child of the
// window and filters the window's events while it holds a hook.
class HookChain : public QObject
{
public:
    // Parented to the window, so the chain is deleted with the window.
    explicit HookChain(QWidget& window) : QObject(&window), m_window(window) {}

    // Held as QPointer, so a destroyed hook turns null and pass skips it.
    QVector<QPointer<clsMsgHook>> hooks;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true takes the event away from the window. deliver then calls event()
        // directly, which bypasses event filters, so the event does not come back here.
        qint32 result = 0;
        return watched == &m_window && HookWindowProc(m_window, *event, result);
    }

private:
    QWidget& m_window;
};

// At most one chain exists per window, because addHook only creates one when none is found.
HookChain* chainOf(const QWidget& window)
{
    for (QObject* child : window.children())
        if (auto* chain = dynamic_cast<HookChain*>(child))
            return chain;
    return nullptr;
}

// The window's own processing of the message: the event itself while the
// hooks left the message as it came, otherwise an event rebuilt from it.
void deliver(QWidget* window, QEvent& original, const WindowMessage& originalMessage, const WindowMessage& m)
{
    if (!window)
        return;
    QObject* target = window;
    // An unchanged message passes the original event on, along with everything in it that the
    // message does not carry.
    if (m == originalMessage) {
        target->event(&original);
        return;
    }
    std::unique_ptr<QEvent> rebuilt = eventFor(m, *window);
    if (!rebuilt)
        return; // a message the window does not know: nothing to do
    // The accepted state is copied into the rebuilt event and back out, so the caller sees the
    // window's answer on the original event.
    rebuilt->setAccepted(original.isAccepted());
    target->event(rebuilt.get());
    original.setAccepted(rebuilt->isAccepted());
}

// Hands the message to the hooks from index i down to the oldest, then to
// the window. Returns the message's result.
qint32 pass(const QPointer<QWidget>& window, QEvent& original, const WindowMessage& originalMessage,
            const QVector<QPointer<clsMsgHook>>& hooks, int i, WindowMessage m)
{
    for (; i >= 0; --i) {
        QPointer<clsMsgHook> hook = hooks.at(i);
        // A hook ended by a handler further up no longer takes part.
        if (!hook || !window || hook->hookedWindow() != window || !hook->wants(m.uMsg))
            continue;
        qint32 result = 0;
        hook->RaiseBefore(m.uMsg, m.wParam, m.lParam, result);
        // A cancelled message reaches neither the older hooks nor the window, and this hook gets
        // no RaiseAfter. The event counts as accepted.
        if (m.uMsg == 0) {
            original.accept();
            return result;
        }
        // The older hooks and the window see the message as this hook left it.
        result = pass(window, original, originalMessage, hooks, i - 1, m);
        if (hook && hook->hookedWindow() == window)
            hook->RaiseAfter(m.uMsg, m.wParam, m.lParam);
        return result;
    }
    deliver(window, original, originalMessage, m);
    // A message that reaches the window always results in 0.
    return 0;
}

} // namespace

// For example, makeLong(-1, 2) gives 0x0002FFFF.
qint32 makeLong(int low, int high)
{
    return static_cast<qint32>((static_cast<quint32>(static_cast<quint16>(high)) << 16) |
                               static_cast<quint16>(low));
}

qint16 lowWord(qint32 value) { return static_cast<qint16>(static_cast<quint32>(value) & 0xFFFF); }
qint16 highWord(qint32 value) { return static_cast<qint16>(static_cast<quint32>(value) >> 16); }

std::optional<WindowMessage> messageFor(const QEvent& event)
{
    if (event.type() == QEvent::Wheel) {
        const auto& we = static_cast<const QWheelEvent&>(event);
        const int delta = we.angleDelta().y();
        // Only the vertical turn counts, so a purely horizontal wheel event is no message.
        if (delta == 0)
            return std::nullopt;
        // Clamped to fit the signed 16-bit high word.
        const int clamped = qBound(-32768, delta, 32767);
        return WindowMessage{WM_MOUSEWHEEL, makeLong(keyState(we.buttons(), we.modifiers()), clamped),
                             pointParam(we.globalPosition())};
    }
    for (const MouseMessage& mm : MouseMessages) {
        if (event.type() != mm.type)
            continue;
        const auto& me = static_cast<const QMouseEvent&>(event);
        if (me.button() != mm.button)
            continue;
        return WindowMessage{mm.uMsg, keyState(me.buttons(), me.modifiers()), pointParam(me.position())};
    }
    return std::nullopt;
}

std::unique_ptr<QEvent> eventFor(const WindowMessage& message, const QWidget& window)
{
    if (message.uMsg == WM_MOUSEWHEEL) {
        // keyState only sets bits below 0x20, so the low word holds all of it.
        const qint32 state = lowWord(message.wParam);
        const QPoint global = pointOf(message.lParam);
        // No pixel delta; the angle delta is vertical only and not inverted, matching what
        // messageFor reads.
        return std::make_unique<QWheelEvent>(window.mapFromGlobal(QPointF(global)), QPointF(global), QPoint(),
                                             QPoint(0, highWord(message.wParam)), buttonsOf(state),
                                             modifiersOf(state), Qt::NoScrollPhase, false);
    }
    for (const MouseMessage& mm : MouseMessages) {
        if (mm.uMsg != message.uMsg)
            continue;
        const QPointF local(pointOf(message.lParam));
        return std::make_unique<QMouseEvent>(mm.type, local, window.mapToGlobal(local), mm.button,
                                             buttonsOf(message.wParam), modifiersOf(message.wParam),
                                             QPointingDevice::primaryPointingDevice());
    }
    return nullptr;
}

void addHook(QWidget& window, clsMsgHook& hook)
{
    HookChain* chain = chainOf(window);
    // The first hook on a window creates its chain.
    if (!chain)
        chain = new HookChain(window);
    // The filter is installed whenever the chain starts out empty, including after removeHook has
    // emptied it.
    if (chain->hooks.isEmpty())
        window.installEventFilter(chain);
    chain->hooks.append(&hook);
}

void removeHook(QWidget& window, clsMsgHook& hook)
{
    HookChain* chain = chainOf(window);
    if (!chain)
        return;
    // Also drops the entries of destroyed hooks.
    chain->hooks.removeIf([&hook](const QPointer<clsMsgHook>& h) { return !h || h == &hook; });
    if (chain->hooks.isEmpty())
        window.removeEventFilter(chain);
}

bool HookWindowProc(QWidget& window, QEvent& event, qint32& result)
{
    result = 0;
    HookChain* chain = chainOf(window);
    if (!chain)
        return false;
    const std::optional<WindowMessage> message = messageFor(event);
    if (!message)
        return false;
    // A copy: handlers may hook and unhook while the message runs.
    const QVector<QPointer<clsMsgHook>> hooks = chain->hooks;
    // A message that no live hook of this window wants returns false and keeps its usual way.
    const bool wanted = std::any_of(hooks.begin(), hooks.end(), [&](const QPointer<clsMsgHook>& h) {
        return h && h->hookedWindow() == &window && h->wants(message->uMsg);
    });
    if (!wanted)
        return false;
    // The window is passed as a QPointer, so pass notices if a handler destroys the window.
    result = pass(QPointer<QWidget>(&window), event, *message, hooks, hooks.size() - 1, *message);
    return true;
}

} // namespace vantrel::modMsgHookProc
