#include "project/DesignDraft.h"

namespace project {

DesignDraft::DesignDraft(DesignModel& model)
    : Menus(newMenuList()), Sql(emptySqlSettings(model.Sql)), m_lists(model.makeLists())
{
}

DesignDraft::~DesignDraft()
{
    // Either the draft's own components, or, once it replaced the design,
    // what is left of the former lists.
    DesignModel::unloadAll(m_lists);
}

components::ComponentList& DesignDraft::list(int typeCode) { return DesignModel::listOf(m_lists, typeCode); }

void DesignDraft::keep(components::DesignComponent* component) { m_kept.emplace_back(component); }

} // namespace project
