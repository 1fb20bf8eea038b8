#pragma once
// The window procedure of the message hooks (see clsMsgHook) and the table
// that turns Qt events into window messages and back.
//
// Messages of the table (all others are never hooked and go their usual way):
//
// | message        | number | Qt event                          |
// |----------------|--------|-----------------------------------|
// | WM_MOUSEMOVE   | 512    | MouseMove                         |
// | WM_LBUTTONDOWN | 513    | MouseButtonPress, left button     |
// | WM_LBUTTONUP   | 514    | MouseButtonRelease, left button   |
// | WM_LBUTTONDBLCLK | 515  | MouseButtonDblClick, left button  |
// | WM_RBUTTONDOWN / UP / DBLCLK | 516 / 517 / 518 | the same, right button |
// | WM_MBUTTONDOWN / UP / DBLCLK | 519 / 520 / 521 | the same, middle button |
// | WM_MOUSEWHEEL  | 522    | Wheel with a vertical turn        |
//
// Parameters:
// - mouse messages: wParam holds the key and button state (MK_ flags),
//   lParam the pointer position in the window, y in the high and x in the
//   low 16 bits, both signed;
// - WM_MOUSEWHEEL: the high 16 bits of wParam hold the wheel delta (120 per
//   notch, positive when turned away from the user), the low 16 bits the
//   key and button state; lParam holds the pointer position on the screen.
//
// Every hooked window has one chain of hooks, run from the newest hook to
// the oldest; the window's own event handling comes last. Each hook may
// change or cancel the message before the older hooks and the window see it.
#include "controls/VantrelExport.h"

#include <QtGlobal>
#include <memory>
#include <optional>

class QEvent;
class QWidget;

namespace vantrel {

class clsMsgHook;

struct WindowMessage
{
    qint32 uMsg = 0;
    qint32 wParam = 0;
    qint32 lParam = 0;

    bool operator==(const WindowMessage& o) const
    {
        return uMsg == o.uMsg && wParam == o.wParam && lParam == o.lParam;
    }
    bool operator!=(const WindowMessage& o) const { return !(*this == o); }
};

namespace modMsgHookProc {

constexpr qint32 WM_MOUSEMOVE = 512;
constexpr qint32 WM_LBUTTONDOWN = 513;
constexpr qint32 WM_LBUTTONUP = 514;
constexpr qint32 WM_LBUTTONDBLCLK = 515;
constexpr qint32 WM_RBUTTONDOWN = 516;
constexpr qint32 WM_RBUTTONUP = 517;
constexpr qint32 WM_RBUTTONDBLCLK = 518;
constexpr qint32 WM_MBUTTONDOWN = 519;
constexpr qint32 WM_MBUTTONUP = 520;
constexpr qint32 WM_MBUTTONDBLCLK = 521;
constexpr qint32 WM_MOUSEWHEEL = 522;

constexpr qint32 MK_LBUTTON = 0x01;
constexpr qint32 MK_RBUTTON = 0x02;
constexpr qint32 MK_SHIFT = 0x04;
constexpr qint32 MK_CONTROL = 0x08;
constexpr qint32 MK_MBUTTON = 0x10;

constexpr int WheelDelta = 120;

// Two signed 16-bit halves in one 32-bit parameter, and back.
VANTREL_EXPORT qint32 makeLong(int low, int high);
VANTREL_EXPORT qint16 lowWord(qint32 value);
VANTREL_EXPORT qint16 highWord(qint32 value);

// The message of an event of the table, positions taken as the event gives
// them for the window that receives it; nothing for any other event.
VANTREL_EXPORT std::optional<WindowMessage> messageFor(const QEvent& event);
// A new event carrying the message to the window; nothing for a message
// outside the table.
VANTREL_EXPORT std::unique_ptr<QEvent> eventFor(const WindowMessage& message, const QWidget& window);

// Puts a hook at the head of the window's chain / takes it out of the chain
// (wherever it stands). A window whose chain becomes empty is left as it was
// before the first hook.
void addHook(QWidget& window, clsMsgHook& hook);
void removeHook(QWidget& window, clsMsgHook& hook);

// Runs the event through the window's chain of hooks and then, unless a hook
// cancelled it, through the window's own event handling. Returns whether the
// event was taken (false: not a hooked message of this window, so it takes
// its usual way) and sets result to the message's result: the retVal of the
// cancelling hook, or 0.
VANTREL_EXPORT bool HookWindowProc(QWidget& window, QEvent& event, qint32& result);

} // namespace modMsgHookProc
} // namespace vantrel
