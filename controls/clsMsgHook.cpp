/*
 * Checks the wanted message numbers, then registers this object with modMsgHookProc for one
 * window; the Raise methods re-emit their arguments by reference as Before and After, so receivers
 * can change them.
 */
#include "controls/clsMsgHook.h"

#include "platform/RuntimeError.h"

namespace vantrel {

clsMsgHook::clsMsgHook(QObject* parent) : QObject(parent) {}

clsMsgHook::~clsMsgHook() { Unhook(); }

void clsMsgHook::Hook(QWidget* hWnd, const QVector<qint32>& Messages)
{
    if (!hWnd)
        throw platform::RuntimeError::invalidArgument();
    // The list is checked into a local set first, so a rejected list throws before Unhook and any
    // earlier hook stays.
    QSet<qint32> wanted;
    for (qint32 m : Messages) {
        if (m < 0)
            throw platform::RuntimeError::invalidArgument();
        if (wanted.contains(m))
            throw platform::RuntimeError(457, QStringLiteral("Dieser Schlüssel ist bereits einem Element dieser "
                                                             "Auflistung zugeordnet"));
        wanted.insert(m);
    }
    // Unhook must run before the new set is stored, because it clears m_messages.
    Unhook();
    m_messages = wanted;
    m_window = hWnd;
    modMsgHookProc::addHook(*hWnd, *this);
}

void clsMsgHook::RaiseAfter(qint32& uMsg, qint32& wParam, qint32& lParam) { emit After(uMsg, wParam, lParam); }

void clsMsgHook::RaiseBefore(qint32& uMsg, qint32& wParam, qint32& lParam, qint32& retVal)
{
    emit Before(uMsg, wParam, lParam, retVal);
}

void clsMsgHook::Unhook()
{
    if (m_window)
        modMsgHookProc::removeHook(*m_window, *this);
    m_window = nullptr;
    m_messages.clear();
}

bool clsMsgHook::wants(qint32 uMsg) const { return m_messages.isEmpty() || m_messages.contains(uMsg); }

} // namespace vantrel
