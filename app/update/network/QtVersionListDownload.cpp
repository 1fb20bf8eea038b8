/*
 * Fetches the version list with one GET, holding at most MaxListBytes in memory and writing the
 * target only when the whole answer arrived with a 2xx status. Each start drops an earlier reply
 * and removes the old target, and one timer bounds the whole fetch. A timeout, compressed or
 * oversized answer, network error, other status or failed write clears the content, removes the
 * target and reports false; abort cleans up the same way without reporting.
 */
#include "app/update/network/QtVersionListDownload.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

namespace app {

QtVersionListDownload::QtVersionListDownload() : m_manager(new QNetworkAccessManager(this))
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &QtVersionListDownload::fail);
}

QtVersionListDownload::~QtVersionListDownload() { dropReply(); }

void QtVersionListDownload::start(const QString& url, const QString& target, int timeoutMs)
{
    dropReply();
    m_target = target;
    m_content.clear();
    if (QFile::exists(m_target))
        QFile::remove(m_target);
    QNetworkRequest request{QUrl(url)};
    // With both cache attributes set, the list is neither served from nor saved to a cache, so
    // each start fetches it fresh.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // The list is asked for as it is: a compressed answer would be expanded
    // beyond the reach of the size limit.
    request.setRawHeader("Accept-Encoding", "identity");
    m_reply = m_manager->get(request);
    // Nothing beyond the limit is taken from the connection at a time.
    m_reply->setReadBufferSize(MaxListBytes + 1);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        // m_reply is a QPointer, null once the reply is dropped or deleted, so every slot checks
        // it first.
        if (!m_reply)
            return;
        const QByteArray encoding = m_reply->rawHeader("Content-Encoding").trimmed().toLower();
        if (!encoding.isEmpty() && encoding != "identity") {
            fail();
            return;
        }
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        // A stated length over the limit fails before the body is read; a missing length is left
        // to readAvailable's count.
        if (length.isValid() && length.toLongLong() > MaxListBytes)
            fail();
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &QtVersionListDownload::readAvailable);
    connect(m_reply, &QNetworkReply::finished, this, &QtVersionListDownload::replyFinished);
    m_limit.start(timeoutMs);
}

void QtVersionListDownload::readAvailable()
{
    if (!m_reply)
        return;
    // Reads at most one byte past the limit. Say the limit is 1000 and 990 bytes are held: this
    // asks for 11, so an oversized list reaches 1001 and fails without reading more.
    m_content += m_reply->read(MaxListBytes + 1 - m_content.size());
    if (m_content.size() > MaxListBytes)
        fail();
}

void QtVersionListDownload::replyFinished()
{
    if (!m_reply)
        return;
    // Taking the last bytes may fail the fetch and null m_reply, hence the second check.
    readAvailable();
    if (!m_reply)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        fail();
        return;
    }
    // Dropping the reply first stops the timer and disconnects its signals, so nothing can fail a
    // list that is already being saved.
    dropReply();
    QSaveFile file(m_target);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves no partial list.
    if (!file.open(QIODevice::WriteOnly) || file.write(m_content) != m_content.size() || !file.commit()) {
        m_content.clear();
        QFile::remove(m_target);
        finish(false);
        return;
    }
    finish(true);
}

void QtVersionListDownload::fail()
{
    // Without a running reply this returns at once, so a late timeout or a second failure reports
    // nothing.
    if (!m_reply)
        return;
    dropReply();
    m_content.clear();
    QFile::remove(m_target);
    finish(false);
}

void QtVersionListDownload::finish(bool ok)
{
    // A copy: the handler may replace itself.
    if (const std::function<void(bool)> handler = m_finished)
        handler(ok);
}

void QtVersionListDownload::abort()
{
    if (!m_reply)
        return;
    dropReply();
    m_content.clear();
    QFile::remove(m_target);
}

void QtVersionListDownload::dropReply()
{
    m_limit.stop();
    if (!m_reply)
        return;
    // The reply is cleared and disconnected before abort, so any signal abort raises reaches no
    // slot here.
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

} // namespace app
