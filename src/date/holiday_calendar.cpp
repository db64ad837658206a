#include "date/holiday_calendar.h"

#include <algorithm>

namespace vizadivu {
namespace {

constexpr int kSunday = 0;
constexpr int kMonday = 1;

// How a holiday's day within its month is found.
enum class DayRule { Fixed, NthMonday, SpringEquinox, AutumnEquinox };

// One holiday as the law set it for a run of years.
struct HolidayRule {
    std::string_view name;
    int firstYear;
    int lastYear;
    int month;
    DayRule rule;
    // The day of the month for Fixed, the ordinal of the Monday for NthMonday.
    int value;
};

constexpr int kOpen = kLastHolidayYear;

// The holidays of the law and of the special laws, each with the years it held. The moved
// days of 2020 and 2021 were set by the law for the Tokyo games.
constexpr HolidayRule kRules[] = {
    {"元日", 1948, kOpen, 1, DayRule::Fixed, 1},
    {"成人の日", 1948, 1999, 1, DayRule::Fixed, 15},
    {"成人の日", 2000, kOpen, 1, DayRule::NthMonday, 2},
    {"建国記念の日", 1967, kOpen, 2, DayRule::Fixed, 11},
    {"天皇誕生日", 2020, kOpen, 2, DayRule::Fixed, 23},
    {"春分の日", 1948, kOpen, 3, DayRule::SpringEquinox, 0},
    {"天皇誕生日", 1948, 1988, 4, DayRule::Fixed, 29},
    {"みどりの日", 1989, 2006, 4, DayRule::Fixed, 29},
    {"昭和の日", 2007, kOpen, 4, DayRule::Fixed, 29},
    {"憲法記念日", 1948, kOpen, 5, DayRule::Fixed, 3},
    {"みどりの日", 2007, kOpen, 5, DayRule::Fixed, 4},
    {"こどもの日", 1948, kOpen, 5, DayRule::Fixed, 5},
    {"海の日", 1996, 2002, 7, DayRule::Fixed, 20},
    {"海の日", 2003, 2019, 7, DayRule::NthMonday, 3},
    {"海の日", 2020, 2020, 7, DayRule::Fixed, 23},
    {"海の日", 2021, 2021, 7, DayRule::Fixed, 22},
    {"海の日", 2022, kOpen, 7, DayRule::NthMonday, 3},
    {"スポーツの日", 2020, 2020, 7, DayRule::Fixed, 24},
    {"スポーツの日", 2021, 2021, 7, DayRule::Fixed, 23},
    {"山の日", 2016, 2019, 8, DayRule::Fixed, 11},
    {"山の日", 2020, 2020, 8, DayRule::Fixed, 10},
    {"山の日", 2021, 2021, 8, DayRule::Fixed, 8},
    {"山の日", 2022, kOpen, 8, DayRule::Fixed, 11},
    {"敬老の日", 1966, 2002, 9, DayRule::Fixed, 15},
    {"敬老の日", 2003, kOpen, 9, DayRule::NthMonday, 3},
    {"秋分の日", 1948, kOpen, 9, DayRule::AutumnEquinox, 0},
    {"体育の日", 1966, 1999, 10, DayRule::Fixed, 10},
    {"体育の日", 2000, 2019, 10, DayRule::NthMonday, 2},
    {"スポーツの日", 2022, kOpen, 10, DayRule::NthMonday, 2},
    {"文化の日", 1948, kOpen, 11, DayRule::Fixed, 3},
    {"勤労感謝の日", 1948, kOpen, 11, DayRule::Fixed, 23},
    {"天皇誕生日", 1989, 2018, 12, DayRule::Fixed, 23},
    {"皇太子明仁親王の結婚の儀", 1959, 1959, 4, DayRule::Fixed, 10},
    {"昭和天皇の大喪の礼", 1989, 1989, 2, DayRule::Fixed, 24},
    {"即位礼正殿の儀", 1990, 1990, 11, DayRule::Fixed, 12},
    {"皇太子徳仁親王の結婚の儀", 1993, 1993, 6, DayRule::Fixed, 9},
    {"天皇の即位の日", 2019, 2019, 5, DayRule::Fixed, 1},
    {"即位礼正殿の儀", 2019, 2019, 10, DayRule::Fixed, 22},
};

constexpr std::string_view kSubstituteName = "振替休日";
constexpr std::string_view kBridgeName = "国民の休日";
// A holiday on a Sunday gives a substitute day from this day on; from the first day of the
// later rule the substitute moves past every following holiday.
constexpr CivilDate kFirstSubstituteDay{1973, 4, 12};
constexpr int kFirstYearOfLaterSubstituteRule = 2007;
// A day between two holidays is a holiday from this day on.
constexpr CivilDate kFirstBridgeDay{1985, 12, 27};

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// The published approximation of the equinox day for 1900–2099, in millionths of a day so
// that no rounding of binary fractions can move a day.
int equinoxDay(int year, std::int64_t baseBefore1980, std::int64_t baseFrom1980) {
    const std::int64_t shift = year - 1980;
    const std::int64_t base = year < 1980 ? baseBefore1980 : baseFrom1980;
    return static_cast<int>(floorDiv(base + 242194 * shift, 1000000) - floorDiv(shift, 4));
}

int nthMonday(int year, int month, int ordinal) {
    const int firstWeekday = weekday({year, month, 1});
    return 1 + (kMonday - firstWeekday + 7) % 7 + 7 * (ordinal - 1);
}

int dayOfRule(const HolidayRule& rule, int year) {
    switch (rule.rule) {
    case DayRule::NthMonday:
        return nthMonday(year, rule.month, rule.value);
    case DayRule::SpringEquinox:
        return equinoxDay(year, 20835700, 20843100);
    case DayRule::AutumnEquinox:
        return equinoxDay(year, 23258800, 23248800);
    case DayRule::Fixed:
        break;
    }
    return rule.value;
}

bool before(const CivilDate& a, const CivilDate& b) {
    return dayNumber(a) < dayNumber(b);
}

// The holidays the law names (国民の祝日) in a year, in date order.
std::vector<Holiday> namedHolidays(int year) {
    std::vector<Holiday> holidays;
    for (const HolidayRule& rule : kRules) {
        const CivilDate date{year, rule.month, dayOfRule(rule, year)};
        if (year >= rule.firstYear && year <= rule.lastYear && !before(date, kFirstHolidayLawDay)) {
            holidays.push_back({date, rule.name});
        }
    }
    std::sort(holidays.begin(), holidays.end(),
              [](const Holiday& a, const Holiday& b) { return before(a.date, b.date); });
    return holidays;
}

bool contains(const std::vector<Holiday>& holidays, std::int64_t day) {
    return std::any_of(holidays.begin(), holidays.end(),
                       [day](const Holiday& holiday) { return dayNumber(holiday.date) == day; });
}

// The days off for a named holiday on a Sunday: the next day under the first rule (when it
// is no holiday itself), the next day that is no named holiday under the later one.
std::vector<Holiday> substituteDays(const std::vector<Holiday>& named) {
    std::vector<Holiday> substitutes;
    for (const Holiday& holiday : named) {
        if (weekday(holiday.date) != kSunday || before(holiday.date, kFirstSubstituteDay)) {
            continue;
        }
        std::int64_t day = dayNumber(holiday.date) + 1;
        const bool laterRule = holiday.date.year >= kFirstYearOfLaterSubstituteRule;
        while (laterRule && contains(named, day)) {
            ++day;
        }
        if (!contains(named, day) && !contains(substitutes, day)) {
            substitutes.push_back({dateFromDayNumber(day), kSubstituteName});
        }
    }
    return substitutes;
}

// A single day between two named holidays that is no holiday itself. Under the first rule
// a Sunday stayed an ordinary Sunday.
std::vector<Holiday> bridgeDays(const std::vector<Holiday>& named,
                                const std::vector<Holiday>& substitutes) {
    std::vector<Holiday> bridges;
    for (std::size_t i = 1; i < named.size(); ++i) {
        const std::int64_t day = dayNumber(named[i - 1].date) + 1;
        const CivilDate date = dateFromDayNumber(day);
        const bool sundayExcluded =
            date.year < kFirstYearOfLaterSubstituteRule && weekday(date) == kSunday;
        if (dayNumber(named[i].date) == day + 1 && !before(date, kFirstBridgeDay) &&
            !sundayExcluded && !contains(substitutes, day)) {
            bridges.push_back({date, kBridgeName});
        }
    }
    return bridges;
}

std::vector<Holiday> computeHolidays(int year) {
    std::vector<Holiday> holidays = namedHolidays(year);
    const std::vector<Holiday> substitutes = substituteDays(holidays);
    const std::vector<Holiday> bridges = bridgeDays(holidays, substitutes);
    holidays.insert(holidays.end(), substitutes.begin(), substitutes.end());
    holidays.insert(holidays.end(), bridges.begin(), bridges.end());
    std::sort(holidays.begin(), holidays.end(),
              [](const Holiday& a, const Holiday& b) { return before(a.date, b.date); });
    return holidays;
}

std::vector<Holiday> computeAllHolidays() {
    std::vector<Holiday> all;
    for (int year = kFirstHolidayLawDay.year; year <= kLastHolidayYear; ++year) {
        const std::vector<Holiday> holidays = computeHolidays(year);
        all.insert(all.end(), holidays.begin(), holidays.end());
    }
    return all;
}

std::vector<Holiday>::const_iterator firstOnOrAfter(const CivilDate& date) {
    const std::vector<Holiday>& all = allHolidays();
    return std::lower_bound(
        all.begin(), all.end(), date,
        [](const Holiday& holiday, const CivilDate& key) { return before(holiday.date, key); });
}

} // namespace

const std::vector<Holiday>& allHolidays() {
    static const std::vector<Holiday> all = computeAllHolidays();
    return all;
}

std::optional<std::vector<Holiday>> holidaysOfYear(int year) {
    if (year > kLastHolidayYear) {
        return std::nullopt;
    }
    if (year < kFirstHolidayLawDay.year) {
        return std::vector<Holiday>{};
    }
    return std::vector<Holiday>(firstOnOrAfter({year, 1, 1}), firstOnOrAfter({year + 1, 1, 1}));
}

std::optional<std::string_view> holidayName(const CivilDate& date) {
    const auto found = firstOnOrAfter(date);
    if (found == allHolidays().end() || !(found->date == date)) {
        return std::nullopt;
    }
    return found->name;
}

} // namespace vizadivu
