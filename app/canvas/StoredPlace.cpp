#include "app/canvas/StoredPlace.h"

#include "components/cRadioButton.h"
#include "platform/Collection.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace app {

namespace {

// The field rounded as the preview reads it, when it is a number with a
// fraction; otherwise nothing.
bool roundPlace(QString& field)
{
    double v = 0;
    if (!platform::parseNumber(field, &v))
        return false;
    const double whole = platform::roundHalfEven(v);
    if (whole == v)
        return false;
    // Only a number below 2^52 has a fraction, so the whole one fits.
    field = platform::intText(static_cast<int64_t>(whole));
    return true;
}

} // namespace

QVariant StoredPlace::asStored(const QString& property, const QVariant& value)
{
    if (property == QLatin1String("Left") || property == QLatin1String("Top"))
        // The writer's own rounding of the single-precision place.
        return platform::toInt32(platform::valueToSingle(value));
    if (property == QLatin1String("OptionButtons"))
        return radioButtonPlaces(value.toString());
    return value;
}

QString StoredPlace::radioButtonPlaces(const QString& optionButtons)
{
    using components::cRadioButton;
    QStringList entries = platform::splitEntries(optionButtons);
    bool changed = false;
    for (QString& entry : entries) {
        QStringList fields = platform::splitFields(entry);
        bool rounded = false;
        for (int i : {cRadioButton::LeftField, cRadioButton::TopField})
            if (i < fields.size())
                rounded = roundPlace(fields[i]) || rounded;
        if (rounded) {
            entry = platform::joinFields(fields);
            changed = true;
        }
    }
    return changed ? platform::joinEntries(entries) : optionButtons;
}

} // namespace app
