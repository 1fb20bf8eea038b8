/*
 * Splits and joins collection values at the entry and field separators, reads one field with a
 * range check, and swaps character 0 for character 1 so that a value can be stored inside a
 * record.
 */
#include "platform/Collection.h"

#include "platform/RuntimeError.h"

namespace platform {

QStringList splitPieces(const QString& text, const QString& separator)
{
    // Without this early return, QString::split would give one empty piece for "", and an empty
    // collection would read as one empty entry.
    if (text.isEmpty())
        return {};
    return text.split(separator, Qt::KeepEmptyParts);
}

QStringList splitEntries(const QString& value) { return splitPieces(value, QString(EntrySeparator)); }

QString joinEntries(const QStringList& entries) { return entries.join(EntrySeparator); }

// Unlike entries, fields don't go through splitPieces, so an empty entry still has one empty
// field.
QStringList splitFields(const QString& entry) { return entry.split(FieldSeparator, Qt::KeepEmptyParts); }

QString joinFields(const QStringList& fields) { return fields.join(FieldSeparator); }

QString fieldAt(const QStringList& fields, int index)
{
    // A negative or past-the-end index throws before QStringList's operator[] is reached.
    if (index < 0 || index >= fields.size())
        throw RuntimeError::subscriptOutOfRange();
    return fields[index];
}

QString withoutLineBreaks(const QString& text)
{
    QString r = text;
    r.replace(QLatin1Char('\r'), QLatin1Char(' '));
    r.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return r;
}

QString toRecordForm(const QString& value)
{
    QString r = value;
    r.replace(EntrySeparator, RecordEntrySeparator);
    return r;
}

QString fromRecordForm(const QString& value)
{
    QString r = value;
    r.replace(RecordEntrySeparator, EntrySeparator);
    return r;
}

} // namespace platform
