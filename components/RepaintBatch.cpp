/*
 * Counts nested batches in one file-wide depth and keeps the noted components in a single static
 * list; when the count returns to zero, finish completes each component that still exists and then
 * shows the held grip.
 */
#include "components/RepaintBatch.h"

#include "components/DesignComponent.h"

namespace components {

namespace {
int depth = 0;
std::vector<QPointer<DesignComponent>>& pending()
{
    static std::vector<QPointer<DesignComponent>> components;
    return components;
}
} // namespace

RepaintBatch::RepaintBatch() { ++depth; }

RepaintBatch::~RepaintBatch()
{
    if (--depth == 0)
        finish();
}

bool RepaintBatch::isOpen() { return depth > 0; }

void RepaintBatch::note(DesignComponent* component) { pending().emplace_back(component); }

void RepaintBatch::finish()
{
    std::vector<QPointer<DesignComponent>> due;
    // The list is swapped out before any component is finished, so a component noted while
    // finishing goes into a fresh list.
    due.swap(pending());
    for (const auto& component : due)
        if (component)
            component->finishDeferred();
    DesignComponent::showHeldGrip();
}

} // namespace components
