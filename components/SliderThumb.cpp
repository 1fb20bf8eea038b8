#include "components/SliderThumb.h"

#include "platform/Rounding.h"

namespace components::SliderThumb {

namespace {

using platform::roundHalfEven;

// The end of the track the thumb starts from.
enum class TrackStart
{
    MinEnd,
    MaxEnd,
};

// k, the offset from Min's end; in an empty range the track's start.
double offset(double length, int32_t min, int32_t max, int32_t value, TrackStart start)
{
    const int64_t range = int64_t(max) - min;
    if (range == 0)
        return start == TrackStart::MinEnd ? 0 : roundHalfEven(length - 16);
    return roundHalfEven((length - 16) / double(range) * double(int64_t(value) - min));
}

} // namespace

double left(double width, int32_t min, int32_t max, int32_t value)
{
    return roundHalfEven(offset(width, min, max, value, TrackStart::MinEnd) + 8 - 5.5);
}

double top(double height, int32_t min, int32_t max, int32_t value)
{
    // A vertical track starts at the top, Max's end.
    const double m = roundHalfEven(offset(height, min, max, value, TrackStart::MaxEnd) + 8 + 5.5);
    return roundHalfEven(height - m);
}

} // namespace components::SliderThumb
