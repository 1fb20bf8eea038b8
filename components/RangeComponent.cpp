/*
 * Connects the Max, Min and value properties to the held ValueRange. Each setter hands the number
 * to the range, which applies its own rule to the bounds and the value, and then calls Refresh, so
 * every change repaints, including one the range adjusts.
 */
#include "components/RangeComponent.h"

namespace components {

RangeComponent::RangeComponent(QWidget* parent, const ValueRange& range) : DesignComponent(parent), m_range(range)
{
    addObjectNameProperty();
    addIntProperty(QStringLiteral("Max"), [this] { return Max(); }, [this](int32_t v) { setMax(v); }, false);
    addIntProperty(QStringLiteral("Min"), [this] { return Min(); }, [this](int32_t v) { setMin(v); }, false);
    addIntProperty(QStringLiteral("value"), [this] { return value(); }, [this](int32_t v) { setValue(v); }, false);
}

void RangeComponent::setMax(int32_t max)
{
    m_range.setMax(max);
    Refresh();
}

void RangeComponent::setMin(int32_t min)
{
    m_range.setMin(min);
    Refresh();
}

void RangeComponent::setValue(int32_t value)
{
    m_range.setValue(value);
    Refresh();
}

} // namespace components
