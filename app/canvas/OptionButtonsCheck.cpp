#include "app/canvas/OptionButtonsCheck.h"

#include "app/canvas/PropertyRowTable.h"
#include "components/DesignComponent.h"
#include "platform/Collection.h"
#include "project/JavaNames.h"

#include <QHash>
#include <QSet>
#include <vector>

namespace app {

QString optionButtonsFieldFault(const QStringList& entries, int row, int field, const QString& text,
                                const components::DesignComponent& group, const project::DesignModel& model)
{
    const QString& start = PropertyRowTable::newRadioButtonName();
    if (field != 1 || text == start || row < 0 || row >= entries.size())
        return QString();
    QStringList names;
    for (const QString& entry : entries)
        names << platform::splitFields(entry).value(0);
    names[row] = text;
    // The names the group held already, kept in order as long as it held
    // them.
    QHash<QString, int> held;
    for (const QString& entry : platform::splitEntries(group.getProperty(QStringLiteral("OptionButtons")).toString()))
        ++held[platform::splitFields(entry).value(0)];
    std::vector<bool> kept(names.size());
    for (int i = 0; i < names.size(); ++i) {
        int& count = held[names[i]];
        kept[i] = count > 0;
        if (kept[i])
            --count;
    }
    if (kept[row])
        return QString();
    QSet<QString> taken = project::JavaNames::designNames(model, &group, true);
    taken.insert(group.ObjectName());
    for (int i = 0; i < names.size(); ++i)
        if (i != row && names[i] != start)
            taken.insert(names[i]);
    return project::JavaNames::nameFault(text, taken);
}

} // namespace app
