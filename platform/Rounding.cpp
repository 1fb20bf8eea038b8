/*
 * Rounds half to even, and builds on it range-checked integer conversions and a clamping pixel
 * conversion.
 */
#include "platform/Rounding.h"

#include "platform/RuntimeError.h"

#include <cmath>
#include <limits>

namespace platform {

double roundHalfEven(double value)
{
    // Infinities and NaN pass through unchanged, so each caller decides how to treat them.
    if (!std::isfinite(value))
        return value;
    double floorValue = std::floor(value);
    // diff lies in [0, 1); for -2.5 the floor is -3 and diff is 0.5, so the tie picks -2, the even
    // neighbour.
    double diff = value - floorValue;
    if (diff > 0.5)
        return floorValue + 1.0;
    if (diff < 0.5)
        return floorValue;
    // Exactly half way: take the even neighbour.
    return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

int16_t toInt16(double value)
{
    double r = roundHalfEven(value);
    if (!std::isfinite(r) || r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        throw RuntimeError::overflow();
    return static_cast<int16_t>(r);
}

int32_t toInt32(double value)
{
    double r = roundHalfEven(value);
    if (!std::isfinite(r) || r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        throw RuntimeError::overflow();
    return static_cast<int32_t>(r);
}

int toPixel(double value)
{
    double r = roundHalfEven(value);
    // NaN draws at 0, and infinities clamp like other large values.
    if (std::isnan(r))
        return 0;
    // Clamps to half the int range, about ±1073741823, so the sum of two such positions still fits
    // in int.
    if (r < std::numeric_limits<int>::min() / 2)
        return std::numeric_limits<int>::min() / 2;
    if (r > std::numeric_limits<int>::max() / 2)
        return std::numeric_limits<int>::max() / 2;
    return static_cast<int>(r);
}

} // namespace platform
