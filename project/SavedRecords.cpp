/*
 * Stores each component with a qHash digest of its record. A trailing CRLF is chopped first, so a
 * written record and the line read back give equal digests.
 */
#include "project/SavedRecords.h"

#include <QHash>

namespace project {

void SavedRecords::add(const components::DesignComponent* component, QStringView record)
{
    m_entries.emplace_back(component, digest(record));
}

size_t SavedRecords::digest(QStringView record)
{
    if (record.endsWith(u"\r\n"))
        record.chop(2);
    return qHash(record, 0);
}

} // namespace project
