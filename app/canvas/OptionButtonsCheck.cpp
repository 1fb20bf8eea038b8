/*
 * Checks one typed field of a radio button in two steps: first the field's own rule, then, for the
 * name field only, the name against the group's buttons and the design's names.
 */
#include "app/canvas/OptionButtonsCheck.h"

#include "app/canvas/PropertyRowTable.h"
#include "components/DesignComponent.h"
#include "components/RadioButtonFields.h"
#include "project/ClassNames.h"

#include <vector>

namespace app {

QString optionButtonsFieldFault(const vantrel::CollectionEntries& entries, int row, int field, QString& text,
                                const components::DesignComponent& group, const project::DesignModel& model)
{
    using components::RadioButtonFields;
    // Fields count from 1 here and from 0 in RadioButtonFields. On a fault the function returns at
    // once and leaves text untouched.
    const QString bound = RadioButtonFields::fault(field - 1, text);
    if (!bound.isEmpty())
        return bound;
    text = RadioButtonFields::kept(field - 1, text);
    if (field != 1)
        return QString();
    // An entry the editor opened with is the group's button at the same
    // position of the value.
    std::vector<project::ClassNames::RadioButtonEntry> buttons;
    for (const vantrel::CollectionEntry& entry : entries)
        buttons.push_back({entry.text, entry.id >= 0 ? entry.id : -1});
    return project::ClassNames(model).radioButtonFault(group, buttons, row, text,
                                                       PropertyRowTable::newRadioButtonName());
}

} // namespace app
