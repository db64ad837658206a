#include "date/business_days.h"

#include "date/date_messages.h"
#include "date/holiday_calendar.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vizadivu {
namespace {

constexpr int kSaturday = 6;
constexpr int kSunday = 0;

std::int64_t firstDay() {
    return dayNumber(kFirstSupportedDate);
}

std::int64_t lastDay() {
    return dayNumber({kLastHolidayYear, 12, 31});
}

bool isWeekend(std::int64_t day) {
    const int dayOfWeek = weekday(dateFromDayNumber(day));
    return dayOfWeek == kSaturday || dayOfWeek == kSunday;
}

// The days off that fall on weekdays, in order: the holidays, and with the year-end rule
// also the year-end days of every supported year.
std::vector<std::int64_t> weekdaysOff(bool yearEndOff) {
    std::vector<std::int64_t> days;
    for (const Holiday& holiday : allHolidays()) {
        days.push_back(dayNumber(holiday.date));
    }
    for (int year = kFirstSupportedDate.year; yearEndOff && year <= kLastHolidayYear; ++year) {
        for (const CivilDate date :
             {CivilDate{year, 1, 1}, CivilDate{year, 1, 2}, CivilDate{year, 1, 3},
              CivilDate{year, 12, 29}, CivilDate{year, 12, 30}, CivilDate{year, 12, 31}}) {
            days.push_back(dayNumber(date));
        }
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    days.erase(std::remove_if(days.begin(), days.end(), isWeekend), days.end());
    return days;
}

const std::vector<std::int64_t>& weekdaysOff(BusinessDayRule rule) {
    static const std::vector<std::int64_t> holidaysOnly = weekdaysOff(false);
    static const std::vector<std::int64_t> withYearEnd = weekdaysOff(true);
    return rule.yearEndOff ? withYearEnd : holidaysOnly;
}

// Monday to Friday among the days [0, end): whole weeks, then the days left over.
std::int64_t weekdaysBefore(std::int64_t end) {
    // Day 0 (0001/01/01) is a Monday, so the first five days of every week are weekdays.
    return end / 7 * 5 + std::min<std::int64_t>(end % 7, 5);
}

// The business days from the first supported day through day; 0 the day before it.
std::int64_t businessDaysThrough(std::int64_t day, BusinessDayRule rule) {
    const std::vector<std::int64_t>& off = weekdaysOff(rule);
    const auto offCount = std::upper_bound(off.begin(), off.end(), day) -
                          std::lower_bound(off.begin(), off.end(), firstDay());
    return weekdaysBefore(day + 1) - weekdaysBefore(firstDay()) - offCount;
}

// The refusal for a day outside the days whose holidays are known.
std::optional<std::string_view> refusalFor(std::int64_t day) {
    if (day > lastDay()) {
        return kHolidaysUnknownMessage;
    }
    if (day < firstDay()) {
        return kOutOfRangeMessage;
    }
    return std::nullopt;
}

// The first day in [low, high] for which reached holds, given that it holds for high.
template <typename Predicate>
std::int64_t firstReached(std::int64_t low, std::int64_t high, Predicate reached) {
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (reached(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return high;
}

} // namespace

BusinessDayAnswer<BusinessDayCount> countBusinessDays(const CivilDate& a, const CivilDate& b,
                                                      BusinessDayRule rule) {
    const std::int64_t first = std::min(dayNumber(a), dayNumber(b));
    const std::int64_t last = std::max(dayNumber(a), dayNumber(b));
    const std::optional<std::string_view> refusal =
        refusalFor(last) ? refusalFor(last) : refusalFor(first);
    if (refusal) {
        return *refusal;
    }
    BusinessDayCount count;
    count.calendarDays = last - first + 1;
    count.businessDays = businessDaysThrough(last, rule) - businessDaysThrough(first - 1, rule);
    count.daysOff = count.calendarDays - count.businessDays;
    return count;
}

BusinessDayAnswer<CivilDate> nthBusinessDay(const CivilDate& from, std::int64_t count,
                                            BusinessDayRule rule) {
    if (count == 0) {
        return kZeroBusinessDaysMessage;
    }
    const std::int64_t start = dayNumber(from);
    if (const auto refusal = refusalFor(start)) {
        return *refusal;
    }
    if (count > 0) {
        const std::int64_t wanted = businessDaysThrough(start, rule) + count;
        if (businessDaysThrough(lastDay(), rule) < wanted) {
            return kHolidaysUnknownMessage;
        }
        return dateFromDayNumber(firstReached(start + 1, lastDay(), [&](std::int64_t day) {
            return businessDaysThrough(day, rule) >= wanted;
        }));
    }
    // The day sought is the one after the last day that leaves -count business days before
    // from.
    const std::int64_t left = businessDaysThrough(start - 1, rule) + count;
    if (left < 0) {
        return kOutOfRangeMessage;
    }
    return dateFromDayNumber(firstReached(firstDay() - 1, start - 1, [&](std::int64_t day) {
        return businessDaysThrough(day, rule) > left;
    }));
}

} // namespace vizadivu
