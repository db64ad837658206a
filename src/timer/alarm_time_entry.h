#pragma once

#include <optional>
#include <string_view>

namespace vizadivu {

// Reads the time typed into a notice alarm's time box as seconds since midnight: hours,
// minutes and seconds separated by "." or ":" (full-width forms too), parts left out
// counting as 0, so "13" is 13:00:00 and "13.08.20" is 13:08:20. Nothing for any text that
// is not a time of day (letters, empty parts, hours above 23, minutes or seconds above 59).
std::optional<int> readAlarmTime(std::string_view text);

} // namespace vizadivu
