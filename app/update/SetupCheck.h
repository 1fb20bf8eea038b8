#pragma once
// Checks a downloaded setup against its signature on a thread of its own,
// so that the window stays responsive while a large setup is read and
// verified. The setup is read once, by the reader it is given (the private
// folder's, see fileIn), straight into the buffer of the signed message (its
// head lines, then the file's bytes): the check holds the setup in memory
// once.
//
// finished() comes on the owner's thread. A cancelled check ends as soon as
// its read notices and never reports; destroying the check waits for its
// thread.
#include "app/update/NetworkServices.h"
#include "app/update/PrivateFolder.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace app {

class SetupCheck : public QObject
{
    Q_OBJECT
public:
    // Reads the signed message: the bytes of head, then the setup's, in one
    // buffer; none when the setup cannot be read or cancelled turns true
    // meanwhile. It runs on the check's thread and holds what it reads from.
    using Reader = std::function<std::optional<QByteArray>(const QByteArray& head, const std::atomic<bool>& cancelled)>;

    struct Input
    {
        Reader read;
        QByteArray head; // the signed message's lines before the setup's bytes
        QByteArray signature;
        QByteArray publicKey;
        // Holds the Ed25519 check; it must outlive the check's thread.
        // Null: nothing is verified.
        const NetworkServices* network = nullptr;
    };

    // The reader of the file `name` in the folder, of at most maxBytes.
    static Reader fileIn(std::shared_ptr<const PrivateFolder> folder, const QString& name, qint64 maxBytes);

    explicit SetupCheck(QObject* parent = nullptr);
    ~SetupCheck() override;

    // Starts a check; one still running is cancelled first.
    void start(Input input);
    // Drops the running check: it never reports.
    void cancel();
    // After finished(true): the verified message, the setup's bytes from
    // headLength() on. Taken once.
    QByteArray takeMessage() { return std::move(m_message); }
    qsizetype headLength() const { return m_headLength; }

signals:
    void finished(bool verified);

private:
    struct Run
    {
        Input input;
        std::atomic<bool> cancelled{false};
        std::optional<QByteArray> message;
        QThread* thread = nullptr;
    };

    std::shared_ptr<Run> m_current;
    QList<std::shared_ptr<Run>> m_runs; // threads not yet ended, cancelled ones included
    QByteArray m_message;
    qsizetype m_headLength = 0;
};

} // namespace app
