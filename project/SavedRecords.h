#pragma once
// The component records of a project file just written or read, as the
// design's saved state keeps them: each component with the digest of its
// record. The writer fills it as it builds the records and the reader as it
// reads them, so that the saved state is taken without building every
// record a second time (DesignModel::markSaved).
#include <QStringView>
#include <cstddef>
#include <utility>
#include <vector>

namespace components {
class DesignComponent;
}

namespace project {

class SavedRecords
{
public:
    using Entry = std::pair<const components::DesignComponent*, size_t>;

    // A component's record as the writer builds it, or its line as the
    // reader reads it: the line end is no part of the digest.
    void add(const components::DesignComponent* component, QStringView record);
    const std::vector<Entry>& entries() const { return m_entries; }

    // A record as a number; equal records give equal numbers, with or
    // without the line end.
    static size_t digest(QStringView record);

private:
    std::vector<Entry> m_entries;
};

} // namespace project
