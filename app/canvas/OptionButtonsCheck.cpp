#include "app/canvas/OptionButtonsCheck.h"

#include "app/canvas/PropertyRowTable.h"
#include "components/DesignComponent.h"
#include "components/RadioButtonFields.h"
#include "platform/Collection.h"
#include "project/ClassNames.h"

namespace app {

QString optionButtonsFieldFault(const QStringList& entries, int row, int field, QString& text,
                                const components::DesignComponent& group, const project::DesignModel& model)
{
    using components::RadioButtonFields;
    const QString bound = RadioButtonFields::fault(field - 1, text);
    if (!bound.isEmpty())
        return bound;
    text = RadioButtonFields::kept(field - 1, text);
    if (field != 1 || row < 0 || row >= entries.size())
        return QString();
    QStringList names;
    for (const QString& entry : entries)
        names << platform::splitFields(entry).value(0);
    names[row] = text;
    return project::ClassNames(model).radioButtonFault(group, names, row, PropertyRowTable::newRadioButtonName());
}

} // namespace app
