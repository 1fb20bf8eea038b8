#pragma once
// Collection values: entries joined by the character 0, the fields of one
// entry by "|". In a record the character 0 is carried as the character 1.
#include <QString>
#include <QStringList>

namespace platform {

constexpr QChar EntrySeparator = QChar(0);
constexpr QChar RecordEntrySeparator = QChar(1);
constexpr QChar FieldSeparator = QChar('|');

// The pieces of a text between the separators, empty pieces kept; the
// empty text has no pieces at all, so reading its first piece fails like
// reading past the last one.
QStringList splitPieces(const QString& text, const QString& separator);

// "" gives no entry; empty entries in between are kept.
QStringList splitEntries(const QString& value);
QString joinEntries(const QStringList& entries);
QStringList splitFields(const QString& entry);
QString joinFields(const QStringList& fields);
// Field i (from 0); a missing field fails with 9 (subscript out of range).
QString fieldAt(const QStringList& fields, int index);

// The text with every CR and LF replaced by a blank: what a line of a file
// may hold of a value that is read back line by line.
QString withoutLineBreaks(const QString& text);

// Character 0 <-> character 1, for storing a value inside a record.
QString toRecordForm(const QString& value);
QString fromRecordForm(const QString& value);

} // namespace platform
