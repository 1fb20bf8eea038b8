#pragma once
// A whole-number range with a value inside it, as the Java slider and
// progress bar are built with: Min <= value <= Max, and Max at least `gap`
// above Min (0: Min may equal Max; 1: Min stays below Max).
//
// A bound set past the other takes the other along, `gap` beyond it, so
// that the bound just set holds; only where the 32-bit range leaves no room
// for the other does the bound set stop `gap` short of the end. A value set
// outside the range goes to its nearer end; a value that a moved bound
// leaves outside follows the rule's `follow`.
#include <cstdint>

namespace components {

class ValueRange
{
public:
    enum class Follow
    {
        // To the nearer end of the new range.
        NearerEnd,
        // To the place it held in the old range, measured in the new one:
        // Min + round((Max - Min) * ((value - old Min) / (old Max - old Min))).
        SamePlace,
    };
    struct Rule
    {
        int32_t gap;
        Follow follow;
    };

    // The three values must keep the rule already.
    ValueRange(Rule rule, int32_t min, int32_t max, int32_t value);

    int32_t min() const { return m_min; }
    int32_t max() const { return m_max; }
    int32_t value() const { return m_value; }

    void setMin(int32_t min);
    void setMax(int32_t max);
    void setValue(int32_t value);

private:
    // Brings a value the new bounds left outside back in.
    void placeValue(int32_t oldMin, int32_t oldMax);

    Rule m_rule;
    int32_t m_min;
    int32_t m_max;
    int32_t m_value;
};

} // namespace components
