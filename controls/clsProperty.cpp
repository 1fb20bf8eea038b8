/*
 * Both parameter accessors pass the index through checkedIndex before touching the fixed array.
 */
#include "controls/clsProperty.h"

#include "platform/RuntimeError.h"

namespace vantrel {

size_t clsProperty::checkedIndex(ParameterType lParam)
{
    const int index = static_cast<int>(lParam);
    // Any enum value that casts below 0, or to ParameterCount or above, throws instead of indexing
    // outside the array.
    if (index < 0 || index >= ParameterCount)
        throw platform::RuntimeError::subscriptOutOfRange();
    return static_cast<size_t>(index);
}

void clsProperty::SetParameter(ParameterType lParam, const QString& nVal) { m_parameters[checkedIndex(lParam)] = nVal; }

QString clsProperty::Parameter(ParameterType lParam) const { return m_parameters[checkedIndex(lParam)]; }

} // namespace vantrel
