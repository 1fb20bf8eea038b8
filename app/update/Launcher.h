#pragma once
// Starting a downloaded program and ending Korvi. The program starts the
// file detached and leaves its event loops; tests record the calls instead,
// since they must not exit.
#include <QString>
#include <QStringList>

namespace app {

class Launcher
{
public:
    virtual ~Launcher() = default;
    // Starts the program without waiting for it and returns its process id
    // (0 when unknown); fails (RuntimeError) when it cannot be started.
    virtual qint64 startDetached(const QString& program, const QStringList& arguments = {}) = 0;
    // Ends Korvi at once: no window is asked, nothing is saved.
    virtual void endProgram() = 0;
};

class ProcessLauncher : public Launcher
{
public:
    qint64 startDetached(const QString& program, const QStringList& arguments = {}) override;
    void endProgram() override;
};

class RecordingLauncher : public Launcher
{
public:
    qint64 startDetached(const QString& program, const QStringList& arguments = {}) override;
    void endProgram() override;

    QStringList started;   // each program started, in order
    int endCount = 0;
    bool failStart = false; // startDetached fails (53, file not found)
    qint64 processId = 0;   // what startDetached returns
};

} // namespace app
