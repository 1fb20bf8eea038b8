#include "components/EntryFields.h"

#include "platform/Collection.h"

namespace components {

QStringList entryFields(const QString& entry)
{
    if (entry.isEmpty())
        return {};
    return platform::splitFields(entry);
}

QString firstField(const QString& entry) { return platform::fieldAt(entryFields(entry), 0); }

} // namespace components
