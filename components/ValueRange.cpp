/*
 * Keeps a 32-bit range and its value in order. setMin and setMax clamp the bound they set so that
 * the other bound still fits `gap` away, push that other bound along where needed, and then leave
 * it to placeValue to bring the value back inside.
 */
#include "components/ValueRange.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <limits>

namespace components {

namespace {

constexpr int64_t Lowest = std::numeric_limits<int32_t>::min();
constexpr int64_t Highest = std::numeric_limits<int32_t>::max();

} // namespace

ValueRange::ValueRange(Rule rule, int32_t min, int32_t max, int32_t value)
    : m_rule(rule), m_min(min), m_max(max), m_value(value)
{
}

void ValueRange::setMin(int32_t min)
{
    const int32_t oldMin = m_min, oldMax = m_max;
    // Example with gap 1 and Max 10: setMin(12) keeps Min 12 and moves Max to 13.
    m_min = static_cast<int32_t>(std::min<int64_t>(min, Highest - m_rule.gap));
    m_max = static_cast<int32_t>(std::max<int64_t>(m_max, int64_t(m_min) + m_rule.gap));
    placeValue(oldMin, oldMax);
}

void ValueRange::setMax(int32_t max)
{
    const int32_t oldMin = m_min, oldMax = m_max;
    m_max = static_cast<int32_t>(std::max<int64_t>(max, Lowest + m_rule.gap));
    m_min = static_cast<int32_t>(std::min<int64_t>(m_min, int64_t(m_max) - m_rule.gap));
    placeValue(oldMin, oldMax);
}

void ValueRange::setValue(int32_t value) { m_value = std::clamp(value, m_min, m_max); }

void ValueRange::placeValue(int32_t oldMin, int32_t oldMax)
{
    if (m_value >= m_min && m_value <= m_max)
        return;
    const int64_t oldSpan = int64_t(oldMax) - oldMin;
    if (m_rule.follow == Follow::SamePlace && oldSpan > 0) {
        // The quotient first, then the product; the differences are formed
        // wide enough that no range overflows.
        const double place = double(int64_t(m_value) - oldMin) / double(oldSpan);
        // Example: old range 0..100, value 25, new range 50..60: place 0.25, round(2.5) gives 2 by
        // half-even, value 52.
        const int64_t along = static_cast<int64_t>(platform::roundHalfEven(double(int64_t(m_max) - m_min) * place));
        m_value = static_cast<int32_t>(std::clamp<int64_t>(m_min + along, m_min, m_max));
        return;
    }
    // Also reached when the old span was 0, where no place can be measured.
    m_value = std::clamp(m_value, m_min, m_max);
}

} // namespace components
