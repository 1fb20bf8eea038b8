#include "platform/Collection.h"

#include "platform/RuntimeError.h"

namespace platform {

QStringList splitEntries(const QString& value)
{
    if (value.isEmpty())
        return {};
    return value.split(EntrySeparator, Qt::KeepEmptyParts);
}

QString joinEntries(const QStringList& entries) { return entries.join(EntrySeparator); }

QStringList splitFields(const QString& entry) { return entry.split(FieldSeparator, Qt::KeepEmptyParts); }

QString joinFields(const QStringList& fields) { return fields.join(FieldSeparator); }

QString fieldAt(const QStringList& fields, int index)
{
    if (index < 0 || index >= fields.size())
        throw RuntimeError::subscriptOutOfRange();
    return fields[index];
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
