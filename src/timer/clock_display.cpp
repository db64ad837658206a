/*
 * Formats the clock's texts from a LocalDateTime and gives the wait until the next second.
 */
#include "timer/clock_display.h"

#include "common/time_of_day.h"

#include <array>

namespace vizadivu {

ClockDisplay ClockDisplay::at(const LocalDateTime& now) {
    // The division truncates, so 47,300,999 ms still shows 13:08:20.
    const int seconds = static_cast<int>(now.millisecondsSinceMidnight / 1000);
    return {formatTimeOfDay(seconds), formatDate(now.date),
            weekdayName(vizadivu::weekday(now.date))};
}

std::string weekdayName(int weekday) {
    static constexpr std::array<const char*, 7> kNames{"日曜日", "月曜日", "火曜日", "水曜日",
                                                       "木曜日", "金曜日", "土曜日"};
    // at() throws std::out_of_range for a weekday outside 0 to 6.
    return kNames.at(static_cast<std::size_t>(weekday));
}

int millisecondsToNextSecond(const LocalDateTime& now) {
    const std::int64_t intoSecond = now.millisecondsSinceMidnight % 1000;
    // 250 ms into a second gives 750, and exactly on the second gives 1000.
    return static_cast<int>(1000 - (intoSecond < 0 ? intoSecond + 1000 : intoSecond));
}

} // namespace vizadivu
