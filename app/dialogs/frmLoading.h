#pragma once
// The loading window shown while a project file is read: the step being
// read, a bar and the percentage. Modeless, no buttons. A value step that
// the pace lets through shows the percentage and the bar, shows the window
// if it is not shown yet, and yields to the event loop without user input;
// the others only take the value.
#include "app/dialogs/LoadingPace.h"
#include "app/dialogs/LoadingYield.h"
#include "platform/Notices.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace app {

class frmLoading : public QWidget
{
    Q_OBJECT
public:
    // Placed centred over the owner's window.
    explicit frmLoading(QWidget* owner, LoadingYield yield = LoadingYield(), LoadingPace pace = LoadingPace());

    // As the window opens for a load: the design texts, the bar at 0 of
    // 100, the pace at the start of a load, centred on the owner's window.
    void reset();

    // Fails with 380 below 0 (a maximum of 0 makes the next value fail).
    void setMaximum(int maximum);
    // Fails with 380 outside 0..maximum, 11 when the maximum is 0. When the
    // pace shows the step: the percentage and the bar, then the yield.
    void setValue(int value);
    void setProcess(const QString& text);

    QLabel* lblProcess() const { return m_lblProcess; }
    QLabel* lblStatus() const { return m_lblStatus; }
    QProgressBar* pgStatus() const { return m_pgStatus; }
    // How many event-loop passes the last value step made (0 for a step
    // that was not shown).
    int lastYieldPasses() const { return m_lastYieldPasses; }

private:
    LoadingYield m_yield;
    LoadingPace m_pace;
    platform::LoadingProgress m_progress;
    QLabel* m_lblProcess;
    QLabel* m_lblStatus;
    QProgressBar* m_pgStatus;
    int m_lastYieldPasses = 0;
};

} // namespace app
