/*
 * Splits a collection entry into its fields at the platform field separator and reads its first
 * field.
 */
#include "components/EntryFields.h"

#include "platform/Collection.h"

namespace components {

QStringList entryFields(const QString& entry)
{
    return platform::splitPieces(entry, QString(platform::FieldSeparator));
}

QString firstField(const QString& entry) { return platform::fieldAt(entryFields(entry), 0); }

} // namespace components
