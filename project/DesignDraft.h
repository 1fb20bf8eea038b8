#pragma once
// A design built beside the current one, from a project file or a Java
// text: its own fifteen component lists on the same canvas, menus, database
// settings, window size and author. Its components stay hidden and nothing
// of the current design changes while it is built; DesignModel::replaceWith
// puts it in place once it is complete. A draft that is dropped without
// that takes its components with it.
#include "components/ComponentList.h"
#include "components/DesignComponent.h"
#include "project/DesignModel.h"
#include "project/SQLModule.h"
#include "project/cMenu.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace project {

class DesignDraft
{
public:
    // Empty: no components, no menus, 640 x 480, no author, no database
    // settings (the method texts are the model's). Lives no longer than
    // the model, to which it gives its emptied lists back.
    explicit DesignDraft(DesignModel& model);
    ~DesignDraft();
    DesignDraft(const DesignDraft&) = delete;
    DesignDraft& operator=(const DesignDraft&) = delete;

    // The draft's list of a type code 1..15; fails with 9 for another one.
    components::ComponentList& list(int typeCode);
    // A component of the draft that is shown when the draft replaces the
    // design. One that is never kept stays a hidden element of its list.
    void keep(components::DesignComponent* component);
    // The kept components in the order they were kept.
    const std::vector<QPointer<components::DesignComponent>>& kept() const { return m_kept; }

    int16_t WindowWidth = 640;
    int16_t WindowHeight = 480;
    QString Author;
    MenuList Menus;
    SqlSettings Sql;

private:
    friend class DesignModel;
    DesignModel& m_model;
    DesignModel::Lists m_lists;
    std::vector<QPointer<components::DesignComponent>> m_kept;
};

} // namespace project
