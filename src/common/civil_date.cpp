/*
 * Converts between proleptic Gregorian dates, day counts from 0001/01/01, weekdays, "yyyy/mm/dd"
 * text and yyyymmdd numbers. dayNumber and dateFromDayNumber are inverses built on daysBeforeYear
 * plus month-by-month sums. Parsing and number decoding both end in isValidDate, so a date with
 * out-of-range parts comes back as nullopt rather than as a date.
 */
#include "common/civil_date.h"

#include <cstdio>

namespace vizadivu {
namespace {

// Days from 0001/01/01 to the first day of year (proleptic Gregorian).
std::int64_t daysBeforeYear(std::int64_t year) {
    const std::int64_t y = year - 1;
    // Leap days before the year are one per four years, minus centuries, plus every fourth
    // century: year 2 gives 365, and year 5 gives 4 × 365 + 1 = 1461.
    return y * 365 + y / 4 - y / 100 + y / 400;
}

bool allDigits(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

} // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isValidDate(const CivilDate& date) {
    // The month is not tested on its own: daysInMonth returns 0 outside 1 to 12, so such a date
    // fails the day test.
    return date.year >= 1 && date.year <= 9999 && date.day >= 1 &&
           date.day <= daysInMonth(date.year, date.month);
}

std::int64_t dayNumber(const CivilDate& date) {
    std::int64_t days = daysBeforeYear(date.year);
    for (int month = 1; month < date.month; ++month) {
        days += daysInMonth(date.year, month);
    }
    // Day 0 is 0001/01/01, so the day of month counts from zero: 0001/03/01 gives 31 + 28 + 0 =
    // 59.
    return days + date.day - 1;
}

CivilDate dateFromDayNumber(std::int64_t days) {
    // A year has at most 366 days, so this guess never passes the true year and the loop only
    // steps up. Day 365 starts at year 1, steps to year 2 with rest 0, and gives 0002/01/01.
    std::int64_t year = days / 366 + 1;
    while (daysBeforeYear(year + 1) <= days) {
        ++year;
    }
    std::int64_t rest = days - daysBeforeYear(year);
    int month = 1;
    while (rest >= daysInMonth(static_cast<int>(year), month)) {
        rest -= daysInMonth(static_cast<int>(year), month);
        ++month;
    }
    return {static_cast<int>(year), month, static_cast<int>(rest) + 1};
}

int weekday(const CivilDate& date) {
    // 0001/01/01 of the proleptic Gregorian calendar was a Monday.
    return static_cast<int>((dayNumber(date) + 1) % 7);
}

std::string formatDate(const CivilDate& date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", date.year, date.month, date.day);
    return buffer;
}

std::optional<CivilDate> parseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '/' || text[7] != '/' || !allDigits(text.substr(0, 4)) ||
        !allDigits(text.substr(5, 2)) || !allDigits(text.substr(8, 2))) {
        return std::nullopt;
    }
    const auto number = [&](std::size_t pos, std::size_t length) {
        int value = 0;
        for (char c : text.substr(pos, length)) {
            value = value * 10 + (c - '0');
        }
        return value;
    };
    const CivilDate date{number(0, 4), number(5, 2), number(8, 2)};
    if (!isValidDate(date)) {
        return std::nullopt;
    }
    return date;
}

std::int64_t dateNumber(const CivilDate& date) {
    return static_cast<std::int64_t>(date.year) * 10000 + date.month * 100 + date.day;
}

std::optional<CivilDate> dateFromNumber(std::int64_t number) {
    if (number < 0 || number > 99991231) {
        return std::nullopt;
    }
    const CivilDate date{static_cast<int>(number / 10000), static_cast<int>(number / 100 % 100),
                         static_cast<int>(number % 100)};
    if (!isValidDate(date)) {
        return std::nullopt;
    }
    return date;
}

bool isSupportedDate(const CivilDate& date) {
    return isValidDate(date) && dateNumber(date) >= dateNumber(kFirstSupportedDate) &&
           dateNumber(date) <= dateNumber(kLastSupportedDate);
}

} // namespace vizadivu
