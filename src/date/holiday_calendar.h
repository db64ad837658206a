#pragma once

#include "common/civil_date.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vizadivu {

// A national holiday of Japan under its name in law.
struct Holiday {
    CivilDate date;
    std::string_view name;
    bool operator==(const Holiday&) const = default;
};

// The holiday law took effect on this day; there are no national holidays before it.
inline constexpr CivilDate kFirstHolidayLawDay{1948, 7, 20};
// The equinox days are known only through the approximation published for 1900–2099, so no
// holiday after this year can be told.
inline constexpr int kLastHolidayYear = 2099;
inline constexpr std::string_view kHolidaysUnknownMessage = "2100年以降の祝日は計算できません！";

// The holidays of a year in date order (empty before 1948); none after kLastHolidayYear,
// whose questions are refused.
std::optional<std::vector<Holiday>> holidaysOfYear(int year);

// The name of the holiday on a date, if it is one (never after kLastHolidayYear).
std::optional<std::string_view> holidayName(const CivilDate& date);

// Every holiday from kFirstHolidayLawDay through kLastHolidayYear, in date order.
const std::vector<Holiday>& allHolidays();

} // namespace vizadivu
