#pragma once
// Ends a start-up probe at its first painted frame: once the watched widget
// has painted, and the paint has reached the window (the rest of that
// repaint runs first), prints one line and ends the process at once.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

class FirstFrame : public QObject
{
public:
    explicit FirstFrame(QWidget* watched) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, [] {
                std::puts("frame");
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool m_painted = false;
};
