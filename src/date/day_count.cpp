#include "date/day_count.h"

#include <cmath>

namespace vizadivu {

std::int64_t elapsedDays(const CivilDate& start, const CivilDate& end) {
    return dayNumber(end) - dayNumber(start);
}

std::optional<CivilDate> dateAfterDays(const CivilDate& start, double count) {
    // Computed in double first so that a huge or non-finite count cannot overflow.
    const double target = static_cast<double>(dayNumber(start)) + std::round(count);
    if (!(target >= static_cast<double>(dayNumber(kFirstSupportedDate)) &&
          target <= static_cast<double>(dayNumber(kLastSupportedDate)))) {
        return std::nullopt;
    }
    return dateFromDayNumber(static_cast<std::int64_t>(target));
}

} // namespace vizadivu
