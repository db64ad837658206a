#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vizadivu {

inline constexpr int kSecondsPerDay = 86400;

// "hh:mm:ss" of a number of seconds since midnight (taken modulo one day).
std::string formatTimeOfDay(int secondsSinceMidnight);
// Seconds since midnight of exactly "hh:mm:ss" (00:00:00 to 23:59:59).
std::optional<int> parseTimeOfDay(std::string_view text);

} // namespace vizadivu
