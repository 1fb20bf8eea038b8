/*
 * Decides whether a lookup key is a position. A text must parse as a number, an invalid variant is
 * compared as text, and any other value is converted, with a failed conversion also meaning a text
 * key.
 */
#include "controls/KeyedList.h"

#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace vantrel {

std::optional<int16_t> numericKeyPosition(const QVariant& key)
{
    double number = 0;
    switch (key.typeId()) {
    case QMetaType::QString:
        if (!platform::parseNumber(key.toString(), &number))
            return std::nullopt;
        break;
    case QMetaType::UnknownType:
        return std::nullopt;
    default:
        try {
            number = platform::valueToDouble(key);
        } catch (const platform::RuntimeError&) {
            return std::nullopt;
        }
        break;
    }
    // Halves round to even here, so "2.5" gives position 2 and 3.5 gives 4.
    return platform::toInt16(number);
}

} // namespace vantrel
