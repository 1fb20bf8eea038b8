/*
 * Hashes a text's Windows-1252 bytes with SHA-1 and returns the digest as upper-case hexadecimal.
 */
#include "project/HashFunction.h"

#include "platform/Cp1252.h"

#include <QCryptographicHash>

namespace project {

QString ComputeSha1(const QString& text)
{
    const QByteArray digest = QCryptographicHash::hash(platform::encodeCp1252(text), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toHex()).toUpper();
}

} // namespace project
