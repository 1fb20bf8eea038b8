#include "platform/Cp1252.h"

#include "platform/FailureReason.h"
#include "platform/RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace platform {

namespace {

// 0x80..0x9F. The unassigned 0x81, 0x8D, 0x8F, 0x90 and 0x9D keep their
// own value.
const char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString decodeCp1252(const QByteArray& bytes)
{
    QString text;
    text.resize(bytes.size());
    for (int i = 0; i < bytes.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        text[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return text;
}

unsigned char cp1252Byte(QChar c)
{
    char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u < 0x100))
        return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

QByteArray encodeCp1252(const QString& text)
{
    QByteArray bytes;
    bytes.resize(text.size());
    for (int i = 0; i < text.size(); ++i)
        bytes[i] = static_cast<char>(cp1252Byte(text[i]));
    return bytes;
}

QByteArray readFileBytes(const QString& path)
{
    QFileInfo info(path);
    if (!info.exists())
        throw RuntimeError::fileNotFound();
    if (!info.isFile())
        throw RuntimeError::fileAccess();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError::fileAccess();
    return file.readAll();
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    if (target.isDir())
        throw RuntimeError::fileAccess(path, QStringLiteral("ist ein Ordner."));

    // The text goes into a new file beside the target, which replaces the
    // target only once every byte has been written; until then an
    // old file of that name stays as it was. Unbuffered, so every write is
    // checked where it happens and no last flush can fail unseen.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int openError = errno;
        const QFileInfo folder(target.absolutePath());
        if (!folder.isDir())
            throw RuntimeError::pathNotFound(path);
        throw RuntimeError::fileAccess(path, withReason(QStringLiteral("kann nicht geschrieben werden."),
                                                        failureReason(file.error(), openError)));
    }
    errno = 0;
    bool complete = file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
    int writeError = errno;
    QFileDevice::FileError fileError = file.error();
    if (!complete) {
        file.cancelWriting(); // the new file is removed with the object
    } else {
        errno = 0;
        complete = file.commit();
        writeError = errno;
        fileError = file.error();
    }
    if (!complete)
        throw RuntimeError::fileAccess(
            path, withReason(QStringLiteral("konnte nicht vollständig geschrieben werden."),
                             failureReason(fileError, writeError)) +
                      QStringLiteral(" Eine frühere Datei dieses Namens ist unverändert."));
}

QString readTextFile(const QString& path) { return decodeCp1252(readFileBytes(path)); }

void writeTextFile(const QString& path, const QString& text) { writeFileBytes(path, encodeCp1252(text)); }

} // namespace platform
