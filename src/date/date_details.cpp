/*
 * Derives the labels shown beside a date: the era and its year, the weekday, the zodiac sign with
 * its picture index, and the completed years between two yyyymmdd numbers. sideDisplay gathers
 * these labels, together with the holiday name from the holiday calendar, into one group.
 */
#include "date/date_details.h"

#include "date/holiday_calendar.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace vizadivu {
namespace {

struct DisplayEra {
    std::string_view name;
    CivilDate first;
};

// The first year of each era is its year 1, even when the era starts late in it.
constexpr std::array<DisplayEra, 5> kDisplayEras{{
    {"明治", {1868, 1, 1}},
    {"大正", {1912, 7, 30}},
    {"昭和", {1926, 12, 25}},
    {"平成", {1989, 1, 8}},
    {"令和", {2019, 5, 1}},
}};

constexpr std::array<std::string_view, 7> kWeekdayNames{"日曜日", "月曜日", "火曜日", "水曜日",
                                                        "木曜日", "金曜日", "土曜日"};

constexpr std::array<std::string_view, 12> kZodiacSigns{"申", "酉", "戌", "亥", "子", "丑",
                                                        "寅", "卯", "辰", "巳", "午", "未"};

} // namespace

std::string eraText(const CivilDate& date) {
    const DisplayEra* era = nullptr;
    // The table is in date order, so the last era that started on or before the date wins. For
    // example, 1989/01/07 stays 昭和 and 1989/01/08 is 平成.
    for (const DisplayEra& candidate : kDisplayEras) {
        if (dateNumber(candidate.first) <= dateNumber(date)) {
            era = &candidate;
        }
    }
    if (era == nullptr) {
        return "明治以前";
    }
    char numbers[64];
    // The era year counts from the era's first calendar year, so 1989/01/07 gives 昭和 64年01月07日.
    std::snprintf(numbers, sizeof numbers, " %02d年%02d月%02d日", date.year - era->first.year + 1,
                  date.month, date.day);
    return std::string(era->name) + numbers;
}

std::string weekdayName(const CivilDate& date) {
    return std::string(kWeekdayNames[static_cast<std::size_t>(weekday(date))]);
}

int zodiacIndex(int year) {
    // Adding 12 before the second modulo keeps negative years in 0–11; year -1 gives 11.
    return ((year % 12) + 12) % 12;
}

std::string zodiacSign(int year) {
    return std::string(kZodiacSigns[static_cast<std::size_t>(zodiacIndex(year))]);
}

std::int64_t fullAge(std::int64_t a, std::int64_t b) {
    // Removing the year part leaves mmdd, so the age is one less until the later date's month and
    // day reach the earlier date's.
    const std::int64_t ya = a / 10000;
    const std::int64_t yb = b / 10000;
    const std::int64_t ma = a - 10000 * ya;
    const std::int64_t mb = b - 10000 * yb;
    return mb < ma ? yb - ya - 1 : yb - ya;
}

SideDisplay sideDisplay(const CivilDate& date) {
    return {formatDate(date) + " ", eraText(date),
            weekdayName(date),      zodiacSign(date.year),
            zodiacIndex(date.year), std::string(holidayName(date).value_or(""))};
}

} // namespace vizadivu
