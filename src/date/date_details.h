#pragma once

#include "common/civil_date.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vizadivu {

// The detail labels and the picture shown beside a date.
struct SideDisplay {
    std::string date;
    std::string era;
    std::string weekday;
    std::string zodiac;
    // The visible element (0–11) of the side's picture array; none when all are hidden.
    std::optional<int> picture;
    // The name of the national holiday on the date, empty on other days.
    std::string holiday;
    bool operator==(const SideDisplay&) const = default;
};

// "平成 11年01月20日"; "明治以前" before 1868/01/01.
std::string eraText(const CivilDate& date);
// "日曜日" … "土曜日".
std::string weekdayName(const CivilDate& date);
// year mod 12: 0 is 申 (monkey), 4 is 子 (rat).
int zodiacIndex(int year);
// The sign of the twelve-year cycle, one character of "申酉戌亥子丑寅卯辰巳午未".
std::string zodiacSign(int year);
// Completed years from birth number a to number b (both yyyymmdd); negative when b is the
// earlier one.
std::int64_t fullAge(std::int64_t a, std::int64_t b);
// The whole detail group of a date: its text followed by a blank, era, weekday, zodiac
// sign, zodiac picture and holiday name.
SideDisplay sideDisplay(const CivilDate& date);

} // namespace vizadivu
