#pragma once
// Windows-1252, the single-byte code page of Korvi's files. Every byte value
// decodes to a distinct character (the five unassigned bytes to the control
// characters of the same value), so decoding and encoding again gives back
// the same bytes. A character outside the code page is encoded as "?".
#include <QByteArray>
#include <QString>

namespace platform {

QString decodeCp1252(const QByteArray& bytes);
QByteArray encodeCp1252(const QString& text);
// The byte of one character, '?' when the code page lacks it.
unsigned char cp1252Byte(QChar c);

// Whole-file reads and writes, byte for byte, no newline conversion. A
// missing file fails with 53, any other read or write problem with 75.
QByteArray readFileBytes(const QString& path);
void writeFileBytes(const QString& path, const QByteArray& bytes);
QString readTextFile(const QString& path);
void writeTextFile(const QString& path, const QString& text);

} // namespace platform
