/*
 * Checks holidayName, holidaysOfYear and allHolidays against the rule changes of the national
 * holiday calendar, then against a public list read from the file VIZADIVU_HOLIDAY_LIST.
 * expectDays compares each date's name with the expected one, where an empty name means an
 * ordinary day. Early years give an empty list, as with 1947 and -5. Years from 2100 on give no
 * value at all. nameInLaw turns the list's names into the names holidayName uses before the two
 * are compared.
 */
#include "date/holiday_calendar.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace vizadivu {
namespace {

struct DayCase {
    CivilDate date;
    // Empty when the day is no holiday.
    std::string_view name;
};

void expectDays(const std::vector<DayCase>& cases) {
    for (const DayCase& c : cases) {
        // value_or("") turns no holiday into an empty name, so a case with an empty name expects
        // none.
        EXPECT_EQ(holidayName(c.date).value_or(""), c.name) << formatDate(c.date);
    }
}

TEST(HolidayCalendar, NoHolidayBeforeTheLawTookEffect) {
    expectDays({
        {{1948, 1, 1}, ""},
        {{1948, 3, 21}, ""},
        {{1948, 4, 29}, ""},
        {{1948, 5, 3}, ""},
        {{1948, 7, 20}, ""},
        {{1948, 9, 23}, "秋分の日"},
        {{1948, 11, 3}, "文化の日"},
        {{1948, 11, 23}, "勤労感謝の日"},
        {{1949, 1, 15}, "成人の日"},
        {{1949, 4, 29}, "天皇誕生日"},
    });
    // 1948 has only the three autumn days from the cases above.
    EXPECT_EQ(holidaysOfYear(1948)->size(), 3u);
    EXPECT_TRUE(holidaysOfYear(1947)->empty());
    EXPECT_TRUE(holidaysOfYear(-5)->empty());
}

TEST(HolidayCalendar, RespectForTheAgedSportsAndFoundationDaysFrom1966) {
    expectDays({
        {{1965, 9, 15}, ""},
        {{1965, 10, 10}, ""},
        {{1966, 9, 15}, "敬老の日"},
        {{1966, 10, 10}, "体育の日"},
        {{1966, 2, 11}, ""},
        {{1967, 2, 11}, "建国記念の日"},
    });
}

// Before the rule, a Sunday holiday gives no substitute, as on 1973/02/11. After it, the next day
// is 振替休日, for example 1973/04/30.
TEST(HolidayCalendar, SubstituteHolidaysFromApril1973OnTheNextDay) {
    expectDays({
        {{1973, 2, 11}, "建国記念の日"}, // a Sunday before the rule
        {{1973, 2, 12}, ""},
        {{1973, 4, 29}, "天皇誕生日"},
        {{1973, 4, 30}, "振替休日"},
        {{1987, 5, 3}, "憲法記念日"},
        {{1987, 5, 4}, "振替休日"},
        {{1999, 10, 10}, "体育の日"},
        {{1999, 10, 11}, "振替休日"},
        {{2006, 1, 1}, "元日"},
        {{2006, 1, 2}, "振替休日"},
    });
}

// From 2007, the substitute moves past any following holidays. Sunday 2009/05/03 is followed by
// holidays on 05/04 and 05/05, so the substitute falls on 05/06.
TEST(HolidayCalendar, SubstituteHolidaysFrom2007MovePastFollowingHolidays) {
    expectDays({
        {{2008, 5, 4}, "みどりの日"}, // Sunday
        {{2008, 5, 5}, "こどもの日"},
        {{2008, 5, 6}, "振替休日"},
        {{2009, 5, 3}, "憲法記念日"}, // Sunday
        {{2009, 5, 6}, "振替休日"},
        {{2007, 4, 30}, "振替休日"},
        {{2025, 5, 6}, "振替休日"},
    });
}

// A day between two holidays becomes 国民の休日, except when it is a Sunday (1986/05/04) or already a
// substitute (1992/05/04).
TEST(HolidayCalendar, BridgeDaysFromDecember1985) {
    expectDays({
        {{1985, 5, 4}, ""},           // a Saturday before the rule
        {{1986, 5, 4}, ""},           // a Sunday between two holidays stays a Sunday
        {{1988, 5, 4}, "国民の休日"}, // the first
        {{1992, 5, 4}, "振替休日"},   // 5/3 was a Sunday
        {{1997, 5, 4}, ""},
        {{2006, 5, 4}, "国民の休日"},
        {{2009, 9, 22}, "国民の休日"},
        {{2015, 9, 22}, "国民の休日"},
        {{2026, 9, 22}, "国民の休日"},
        {{2032, 9, 21}, "国民の休日"},
    });
}

TEST(HolidayCalendar, EmperorsBirthdayFollowsTheReign) {
    expectDays({
        {{1988, 4, 29}, "天皇誕生日"},
        {{1988, 12, 23}, ""},
        {{1989, 4, 29}, "みどりの日"},
        {{1989, 12, 23}, "天皇誕生日"},
        {{2018, 12, 23}, "天皇誕生日"},
        {{2018, 12, 24}, "振替休日"},
        {{2019, 2, 23}, ""},
        {{2019, 12, 23}, ""},
        {{2020, 2, 23}, "天皇誕生日"},
        {{2020, 2, 24}, "振替休日"},
        {{2099, 2, 23}, "天皇誕生日"},
    });
}

TEST(HolidayCalendar, GreeneryAndShowaDaysSwapIn2007) {
    expectDays({
        {{2006, 4, 29}, "みどりの日"},
        {{2006, 5, 4}, "国民の休日"},
        {{2007, 4, 29}, "昭和の日"},
        {{2007, 5, 4}, "みどりの日"},
    });
}

TEST(HolidayCalendar, MondayHolidaysFrom2000And2003) {
    expectDays({
        {{1999, 1, 15}, "成人の日"},
        {{2000, 1, 10}, "成人の日"},
        {{2000, 1, 15}, ""},
        {{1999, 10, 10}, "体育の日"},
        {{2000, 10, 9}, "体育の日"},
        {{2000, 10, 10}, ""},
        {{2002, 7, 20}, "海の日"},
        {{2002, 9, 15}, "敬老の日"},
        {{2002, 9, 16}, "振替休日"},
        {{2003, 7, 20}, ""},
        {{2003, 7, 21}, "海の日"},
        {{2003, 9, 15}, "敬老の日"},
        {{2004, 9, 15}, ""},
        {{2004, 9, 20}, "敬老の日"},
    });
}

TEST(HolidayCalendar, MarineAndMountainDaysBegin) {
    expectDays({
        {{1995, 7, 20}, ""},
        {{1996, 7, 20}, "海の日"},
        {{2015, 8, 11}, ""},
        {{2016, 8, 11}, "山の日"},
    });
}

TEST(HolidayCalendar, OneOffDaysOfTheSpecialLaws) {
    expectDays({
        {{1959, 4, 10}, "皇太子明仁親王の結婚の儀"},
        {{1960, 4, 10}, ""},
        {{1989, 2, 24}, "昭和天皇の大喪の礼"},
        {{1990, 11, 12}, "即位礼正殿の儀"},
        {{1993, 6, 9}, "皇太子徳仁親王の結婚の儀"},
        {{2019, 4, 30}, "国民の休日"},
        {{2019, 5, 1}, "天皇の即位の日"},
        {{2019, 5, 2}, "国民の休日"},
        {{2019, 5, 6}, "振替休日"},
        {{2019, 10, 14}, "体育の日"},
        {{2019, 10, 22}, "即位礼正殿の儀"},
        {{2020, 10, 22}, ""},
    });
}

TEST(HolidayCalendar, DaysMovedForTheGamesIn2020And2021) {
    expectDays({
        {{2020, 7, 20}, ""},
        {{2020, 7, 23}, "海の日"},
        {{2020, 7, 24}, "スポーツの日"},
        {{2020, 8, 10}, "山の日"},
        {{2020, 8, 11}, ""},
        {{2020, 10, 12}, ""},
        {{2021, 7, 19}, ""},
        {{2021, 7, 22}, "海の日"},
        {{2021, 7, 23}, "スポーツの日"},
        {{2021, 8, 8}, "山の日"},
        {{2021, 8, 9}, "振替休日"},
        {{2021, 10, 11}, ""},
        {{2022, 7, 18}, "海の日"},
        {{2022, 8, 11}, "山の日"},
        {{2022, 10, 10}, "スポーツの日"},
    });
}

TEST(HolidayCalendar, EquinoxDaysFollowTheApproximation) {
    expectDays({
        {{1960, 3, 20}, "春分の日"},
        {{1960, 9, 23}, "秋分の日"},
        {{1979, 3, 21}, "春分の日"},
        {{1979, 9, 24}, "秋分の日"},
        {{1980, 3, 20}, "春分の日"},
        {{2012, 9, 22}, "秋分の日"},
        {{2024, 3, 20}, "春分の日"},
        {{2092, 3, 19}, "春分の日"},
        {{2099, 9, 23}, "秋分の日"},
    });
}

TEST(HolidayCalendar, NothingIsToldAfter2099) {
    // 2100 gives no value at all, unlike the empty list of early years, and the last day of 2099
    // is 11/23.
    EXPECT_FALSE(holidaysOfYear(2100));
    EXPECT_FALSE(holidayName({2100, 1, 1}));
    EXPECT_EQ(holidaysOfYear(2099)->back().date, (CivilDate{2099, 11, 23}));
    EXPECT_EQ(allHolidays().back().date, (CivilDate{2099, 11, 23}));
}

// The list names some days differently from the law: substitute days after the holiday
// they stand for, bridge days and the 2019 accession days only as days off, and a few
// events by a shorter name.
std::string nameInLaw(const std::string& date, const std::string& listName) {
    const std::string substituteSuffix = " 振替休日";
    // A name ending in the suffix after some holiday's name becomes plain 振替休日. The size test
    // keeps a name that is only the suffix as it stands.
    if (listName.size() > substituteSuffix.size() && listName.ends_with(substituteSuffix)) {
        return "振替休日";
    }
    // Days whose list name differs from the law's name are matched by their date string.
    static const std::map<std::string, std::string> byDate = {
        {"2019/05/01", "天皇の即位の日"},
        {"2019/10/22", "即位礼正殿の儀"},
        {"2019/10/14", "体育の日"},
        {"1989/02/24", "昭和天皇の大喪の礼"},
        {"1993/06/09", "皇太子徳仁親王の結婚の儀"},
    };
    if (const auto found = byDate.find(date); found != byDate.end()) {
        return found->second;
    }
    // The list's 休日 becomes 国民の休日; any other name is used unchanged.
    return listName == "休日" ? "国民の休日" : listName;
}

TEST(HolidayCalendar, EveryYearMatchesThePublicList) {
    // The file's path is the VIZADIVU_HOLIDAY_LIST macro.
    std::ifstream list(VIZADIVU_HOLIDAY_LIST);
    ASSERT_TRUE(list) << VIZADIVU_HOLIDAY_LIST;
    std::map<int, std::vector<std::string>> listed;
    std::string line;
    while (std::getline(list, line)) {
        // Blank lines and lines starting with # are skipped.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // Each line holds a date, a tab, then a name. stoi reads only the leading year, so
        // 2019/05/01 is filed under 2019.
        const std::string date = line.substr(0, line.find('\t'));
        const std::string name = line.substr(line.find('\t') + 1);
        // The expected text has the same date-space-name shape as the computed text below.
        listed[std::stoi(date)].push_back(date + " " + nameInLaw(date, name));
    }
    // The list must cover 1970 to 2050; std::map keeps the years sorted, so begin and rbegin are
    // the first and last year.
    ASSERT_EQ(listed.begin()->first, 1970);
    ASSERT_EQ(listed.rbegin()->first, 2050);
    for (const auto& [year, expected] : listed) {
        const std::optional<std::vector<Holiday>> holidays = holidaysOfYear(year);
        ASSERT_TRUE(holidays) << year;
        std::vector<std::string> computed;
        for (const Holiday& holiday : *holidays) {
            computed.push_back(formatDate(holiday.date) + " " + std::string(holiday.name));
        }
        // Whole ordered vectors are compared, so a wrong order, a missing day or an extra day each
        // fail the year.
        EXPECT_EQ(computed, expected) << year;
    }
}

} // namespace
} // namespace vizadivu
