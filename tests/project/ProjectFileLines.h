#pragma once
// Project files written out by hand for the writer's and the reader's
// tests: records and menu lines as Windows-1252 bytes, and the sealing
// digest computed apart from the program's own routine.
#include <QByteArray>
#include <QByteArrayList>
#include <QCryptographicHash>
#include <initializer_list>

namespace testsupport {

// One record or menu line: the fields joined by the character 0.
inline QByteArray fields(std::initializer_list<const char*> values)
{
    QByteArrayList list;
    for (const char* v : values)
        list << QByteArray(v);
    return list.join('\0');
}

// SHA-1 of the bytes in upper-case hexadecimal.
inline QByteArray sha1(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toUpper();
}

// The file as it must be stored: every line ended by CRLF, then the digest
// of those bytes.
inline QByteArray sealed(const QByteArrayList& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes + sha1(bytes);
}

} // namespace testsupport
