/*
 * Picks the stored form of a grid edit by the property's exact, case-sensitive name: places and
 * sizes go through the record converters, the radio button list through its own rounding, and any
 * other name passes unchanged.
 */
#include "app/canvas/StoredPlace.h"

#include "components/RadioButtonFields.h"
#include "components/RecordBuilder.h"
#include "platform/NumberText.h"

namespace app {

QVariant StoredPlace::asStored(const QString& property, const QVariant& value)
{
    if (property == QLatin1String("Left") || property == QLatin1String("Top"))
        return components::recordPlace(platform::valueToSingle(value));
    if (property == QLatin1String("Width") || property == QLatin1String("Height"))
        return components::recordSize(platform::valueToSingle(value));
    if (property == QLatin1String("OptionButtons"))
        return components::RadioButtonFields::kept(value.toString());
    return value;
}

} // namespace app
