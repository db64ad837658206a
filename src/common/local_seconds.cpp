/*
 * Converts local date-times to and from whole-second counts built on dayNumber.
 */
#include "common/local_seconds.h"

#include "common/time_of_day.h"

namespace vizadivu {

std::int64_t localSeconds(const LocalDateTime& time) {
    return dayNumber(time.date) * kSecondsPerDay + time.millisecondsSinceMidnight / 1000;
}

LocalDateTime localDateTimeAt(std::int64_t seconds) {
    std::int64_t days = seconds / kSecondsPerDay;
    std::int64_t rest = seconds % kSecondsPerDay;
    // Division truncates toward zero, so -1 second becomes day -1 at 86399 seconds.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    return {dateFromDayNumber(days), rest * 1000};
}

} // namespace vizadivu
