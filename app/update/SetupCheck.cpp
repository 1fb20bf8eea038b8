/*
 * Runs each signature check on a QThread of its own and reports back on the owner's thread. start
 * cancels the current run and creates a shared Run that holds the input, the cancel flag and the
 * result. The Run stays in m_runs until its thread's finished signal removes it. Only the run
 * still held in m_current reports. Cancelled runs stay listed, so the destructor can flag, wait
 * for and delete every thread still alive.
 */
#include "app/update/SetupCheck.h"

#include "app/update/SignatureCheck.h"

#include <QThread>

namespace app {

SetupCheck::Reader SetupCheck::fileIn(std::shared_ptr<const PrivateFolder> folder, const QString& name,
                                      qint64 maxBytes)
{
    // The lambda's copy of the shared pointer keeps the folder open while the thread reads, even
    // after the flow drops its own pointer.
    return [folder = std::move(folder), name, maxBytes](const QByteArray& head, const std::atomic<bool>& cancelled) {
        return folder->readFile(name, maxBytes, head, &cancelled);
    };
}

SetupCheck::SetupCheck(QObject* parent) : QObject(parent) {}

SetupCheck::~SetupCheck()
{
    // Flagging every run before waiting on any lets all reads stop early. Disconnecting keeps a
    // finished signal from reaching this object while it is destroyed.
    for (const std::shared_ptr<Run>& run : m_runs) {
        run->cancelled = true;
        run->thread->disconnect(this);
    }
    for (const std::shared_ptr<Run>& run : m_runs) {
        run->thread->wait();
        delete run->thread;
    }
}

void SetupCheck::start(Input input)
{
    cancel();
    m_message.clear();
    m_headLength = input.head.size();
    auto run = std::make_shared<Run>();
    run->input = std::move(input);
    // The thread's work holds the run (and so its reader's folder) while it
    // lasts.
    run->thread = QThread::create([run] {
        // Whatever fails here (a setup too large for the memory left, for
        // one) leaves the setup unverified: nothing may escape the thread.
        try {
            const Input& in = run->input;
            std::optional<QByteArray> message = in.read ? in.read(in.head, run->cancelled) : std::nullopt;
            if (message && !run->cancelled && in.network &&
                SignatureCheck::verify(*in.network, *message, in.signature, in.publicKey))
                run->message = std::move(message);
        } catch (...) {
            run->message.reset();
        }
    });
    // The raw pointer is only compared. Capturing the shared run instead would make the connection
    // hold the run alive.
    Run* const raw = run.get();
    connect(run->thread, &QThread::finished, this, [this, raw] {
        for (int i = 0; i < m_runs.size(); ++i) {
            if (m_runs[i].get() != raw)
                continue;
            const std::shared_ptr<Run> ended = m_runs.takeAt(i);
            ended->thread->wait();
            ended->thread->deleteLater();
            // A run that was cancelled or replaced meanwhile is cleaned up but never reports.
            if (ended != m_current)
                return;
            m_current.reset();
            const bool verified = ended->message.has_value();
            if (verified)
                m_message = std::move(*ended->message);
            emit finished(verified);
            return;
        }
    });
    m_runs.append(run);
    m_current = run;
    run->thread->start();
}

void SetupCheck::cancel()
{
    if (!m_current)
        return;
    m_current->cancelled = true;
    m_current.reset();
}

} // namespace app
