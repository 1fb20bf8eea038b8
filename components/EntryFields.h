#pragma once
// The fields of one entry of a collection value, as the components read
// them: an empty entry has no field at all (not one empty field), so asking
// it for its first field fails with 9 like any other missing field.
#include <QString>
#include <QStringList>

namespace components {

QStringList entryFields(const QString& entry);
// Field 1 of the entry (the name or title); fails with 9 on an empty entry.
QString firstField(const QString& entry);

} // namespace components
