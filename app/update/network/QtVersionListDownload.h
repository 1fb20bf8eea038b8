/*
 * Declares the Qt Network fetch of the version list. The reply is held through a QPointer so slots
 * can tell when it is gone, the content buffer keeps the bytes read so far, and one single-shot
 * timer bounds the whole fetch.
 */
#pragma once
// The version-list fetch over Qt's network access (see VersionListDownload).
#include "app/update/VersionListDownload.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkAccessManager;

namespace app {

class QtVersionListDownload : public QObject, public VersionListDownload
{
public:
    QtVersionListDownload();
    ~QtVersionListDownload() override;

    void setFinishedHandler(std::function<void(bool ok)> handler) override { m_finished = std::move(handler); }
    void start(const QString& url, const QString& target, int timeoutMs = DefaultTimeoutMs) override;
    void abort() override;
    const QByteArray& content() const override { return m_content; }

private:
    void readAvailable();
    void replyFinished();
    void fail();
    void dropReply();
    void finish(bool ok);

    QNetworkAccessManager* m_manager;
    // Null whenever no fetch is running.
    QPointer<QNetworkReply> m_reply;
    QTimer m_limit;
    QString m_target;
    QByteArray m_content;
    std::function<void(bool)> m_finished;
};

} // namespace app
