#pragma once
// Fetches the update's version list without blocking: always from the
// network (never from a cache), uncompressed, bounded in size and in time.
// The reply is read as it arrives; an encoded answer, or an announced or
// received length above the limit, ends it at once, and the time limit
// covers the whole load. Only a whole,
// successful list is written to the target file; on any failure the target
// is absent.
#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QNetworkAccessManager;

namespace app {

class VersionListDownload : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 30000;
    static constexpr qint64 MaxListBytes = 32 * 1024;

    explicit VersionListDownload(QObject* parent = nullptr);
    ~VersionListDownload() override;

    // Starts loading url into target (an existing target is deleted first);
    // a load still running is aborted without finished().
    void start(const QString& url, const QString& target, int timeoutMs = DefaultTimeoutMs);
    // Ends a running load at once, without finished(); the target is absent.
    void abort();
    bool isRunning() const;
    // The list's bytes after a successful load.
    const QByteArray& content() const { return m_content; }
    // Why the last load failed ("" after success).
    const QString& failureReason() const { return m_failure; }

signals:
    void finished(bool ok);

private:
    void readAvailable();
    void replyFinished();
    void fail(const QString& why);
    void dropReply();

    QNetworkAccessManager* m_manager;
    QPointer<QNetworkReply> m_reply;
    QTimer m_limit;
    QString m_target;
    QByteArray m_content;
    QString m_failure;
};

} // namespace app
