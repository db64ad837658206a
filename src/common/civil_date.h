#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vizadivu {

// A date of the proleptic Gregorian calendar.
struct CivilDate {
    int year = 1;
    int month = 1;
    int day = 1;
    bool operator==(const CivilDate&) const = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
bool isValidDate(const CivilDate& date);

// Days since 0001/01/01 (day 0). Valid for any valid date.
std::int64_t dayNumber(const CivilDate& date);
CivilDate dateFromDayNumber(std::int64_t days);

// 0 = Sunday … 6 = Saturday.
int weekday(const CivilDate& date);

// "yyyy/mm/dd".
std::string formatDate(const CivilDate& date);
// Parses exactly "yyyy/mm/dd" of a valid date.
std::optional<CivilDate> parseDate(std::string_view text);

// year × 10000 + month × 100 + day.
std::int64_t dateNumber(const CivilDate& date);
// The date of a yyyymmdd number when it names a valid date.
std::optional<CivilDate> dateFromNumber(std::int64_t number);

// The range the suite's date tools accept.
inline constexpr CivilDate kFirstSupportedDate{100, 1, 1};
inline constexpr CivilDate kLastSupportedDate{9999, 12, 31};
bool isSupportedDate(const CivilDate& date);

} // namespace vizadivu
