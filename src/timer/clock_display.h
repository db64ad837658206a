#pragma once

#include "common/ports/clock_port.h"

#include <string>

namespace vizadivu {

// The three texts of a running clock. The suite speaks Japanese, so they do not follow
// the system locale: "13:08:20", "2024/05/01", "水曜日".
struct ClockDisplay {
    std::string time;
    std::string date;
    std::string weekday;

    static ClockDisplay at(const LocalDateTime& now);
    bool operator==(const ClockDisplay&) const = default;
};

// The full Japanese name of a weekday, 0 = Sunday ("日曜日") to 6 = Saturday.
std::string weekdayName(int weekday);

// Milliseconds from now to the next change of the second (1 to 1000): clocks wake up then
// instead of polling.
int millisecondsToNextSecond(const LocalDateTime& now);

} // namespace vizadivu
