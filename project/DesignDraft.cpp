#include "project/DesignDraft.h"

namespace project {

DesignDraft::DesignDraft(DesignModel& model)
    : Menus(newMenuList()), Sql(emptySqlSettings(model.Sql)), m_model(model), m_lists(model.takeDraftLists())
{
}

DesignDraft::~DesignDraft()
{
    // Either the draft's own components, or, once it replaced the design,
    // what is left of the former lists. The emptied lists serve the next
    // draft.
    DesignModel::unloadAll(m_lists);
    m_model.giveBackDraftLists(std::move(m_lists));
}

components::ComponentList& DesignDraft::list(int typeCode) { return DesignModel::listOf(m_lists, typeCode); }

void DesignDraft::keep(components::DesignComponent* component) { m_kept.emplace_back(component); }

} // namespace project
