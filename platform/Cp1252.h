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
// missing file fails with 53, any other read problem with 75.
// A write replaces the file in one step, and only once the whole content is
// written: when any step fails (a full disk, a quota, a refused open), an
// old file of that name keeps every byte and no partial file is left. A
// write fails with 76 when the target's folder is missing and with 75 for
// anything else (the target is a folder, cannot be opened, or not every byte
// could be written); both failures name the target.
QByteArray readFileBytes(const QString& path);
void writeFileBytes(const QString& path, const QByteArray& bytes);
QString readTextFile(const QString& path);
void writeTextFile(const QString& path, const QString& text);

} // namespace platform
