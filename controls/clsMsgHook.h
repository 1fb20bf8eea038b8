#pragma once
// Intercepts chosen messages of one window and hands them to its owner
// before (Before) and after (After) the window's own processing.
//
// Hook(window, messages) starts it: messages lists the wanted message
// numbers (see modMsgHookProc for the table of messages); an empty list
// wants every message of the table. Before may change uMsg, wParam and
// lParam, which changes what older hooks and the window receive; setting
// uMsg to 0 cancels the message: the window does not process it, After is
// not raised, and retVal becomes its result.
//
// Several hooks may sit on one window, the newest seeing a message first;
// they may be removed in any order. A hook released while hooked unhooks
// itself, and a window destroyed while hooked simply ends the hook.
#include "controls/VantrelExport.h"
#include "controls/modMsgHookProc.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVector>
#include <QWidget>

namespace vantrel {

class VANTREL_EXPORT clsMsgHook : public QObject
{
    Q_OBJECT
public:
    explicit clsMsgHook(QObject* parent = nullptr);
    ~clsMsgHook() override;

    // Hooks the window for the given messages, ending any earlier hook of
    // this object first. Fails with 5 when a message number is negative and
    // with 457 when one is listed twice; an earlier hook then stays as it was.
    void Hook(QWidget* hWnd, const QVector<qint32>& Messages);
    void RaiseAfter(qint32& uMsg, qint32& wParam, qint32& lParam);
    void RaiseBefore(qint32& uMsg, qint32& wParam, qint32& lParam, qint32& retVal);
    // Ends the hook; nothing happens when nothing is hooked.
    void Unhook();

    // The hooked window, or null.
    QWidget* hookedWindow() const { return m_window.data(); }
    bool wants(qint32 uMsg) const;

signals:
    // The message has been processed by the window.
    void After(qint32& uMsg, qint32& wParam, qint32& lParam);
    // The message has not been processed yet.
    void Before(qint32& uMsg, qint32& wParam, qint32& lParam, qint32& retVal);

private:
    QPointer<QWidget> m_window;
    QSet<qint32> m_messages; // empty: every message
};

} // namespace vantrel
