#pragma once
// A design component that holds a range and a value in it: the slider and
// the progress bar. It adds the properties ObjectName, Max, Min and value in
// this order; the range's rule decides how the bounds and the value keep
// each other, and every change repaints.
#include "components/DesignComponent.h"
#include "components/ValueRange.h"

namespace components {

class RangeComponent : public DesignComponent
{
    Q_OBJECT
public:
    int32_t Max() const { return m_range.max(); }
    void setMax(int32_t max);
    int32_t Min() const { return m_range.min(); }
    void setMin(int32_t min);
    int32_t value() const { return m_range.value(); }
    void setValue(int32_t value);

protected:
    RangeComponent(QWidget* parent, const ValueRange& range);

private:
    ValueRange m_range;
};

} // namespace components
