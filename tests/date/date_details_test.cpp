/*
 * Checks the formatters behind the date screen: era text, zodiac sign and index, full age, and the
 * per-side display built from them. Fixed tables cover worked examples and era boundaries. The
 * last test walks every day from 1868 to 2100 with its own counters, so the weekday, era and sign
 * logic is checked against plain arithmetic instead of day numbers.
 */
#include "date/date_details.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace vizadivu {
namespace {

// Each era starts on its own first day at year 01, and every date before 1868/01/01 shows one
// fixed text. Era years are padded to two digits and grow to three when needed, as 令和 100 shows.
TEST(EraText, WorkedExamplesAndEraBoundaries) {
    const struct {
        CivilDate date;
        const char* expected;
    } cases[] = {
        {{1999, 1, 20}, "平成 11年01月20日"},
        {{1867, 12, 31}, "明治以前"},
        {{100, 1, 1}, "明治以前"},
        {{1868, 1, 1}, "明治 01年01月01日"},
        {{1912, 7, 29}, "明治 45年07月29日"},
        {{1912, 7, 30}, "大正 01年07月30日"},
        {{1926, 12, 24}, "大正 15年12月24日"},
        {{1926, 12, 25}, "昭和 01年12月25日"},
        {{1989, 1, 7}, "昭和 64年01月07日"},
        {{1989, 1, 8}, "平成 01年01月08日"},
        {{2019, 4, 30}, "平成 31年04月30日"},
        {{2019, 5, 1}, "令和 01年05月01日"},
        {{2026, 6, 7}, "令和 08年06月07日"},
        {{2118, 1, 1}, "令和 100年01月01日"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eraText(c.date), c.expected) << formatDate(c.date);
    }
}

// Years with year % 12 == 0 map to 申 at index 0, as 2016 and 2028 do. 1999 % 12 = 7 gives 卯 at
// index 7, and 2020 % 12 = 4 gives 子.
TEST(ZodiacSign, FollowsTheGregorianYear) {
    const struct {
        int year;
        const char* sign;
        int index;
    } cases[] = {
        {2016, "申", 0}, {2028, "申", 0}, {2020, "子", 4},  {1999, "卯", 7},
        {2019, "亥", 3}, {1989, "巳", 9}, {2027, "未", 11}, {100, "子", 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zodiacSign(c.year), c.sign) << c.year;
        EXPECT_EQ(zodiacIndex(c.year), c.index) << c.year;
    }
    // The sign changes on 1 January, not with the era.
    EXPECT_EQ(sideDisplay({1989, 1, 7}).zodiac, sideDisplay({1989, 1, 8}).zodiac);
}

// The arguments are yyyymmdd numbers and the result counts whole years reached. A 29 February
// start reaches its next year only on 1 March of a common year, and a later first argument gives a
// negative age.
TEST(FullAge, CountsCompletedYears) {
    const struct {
        std::int64_t a;
        std::int64_t b;
        std::int64_t age;
    } cases[] = {
        {20000229, 20010228, 0},  {20000229, 20010301, 1},  {20000229, 20040229, 4},
        {19990120, 20240119, 24}, {19990120, 20240120, 25}, {20000501, 19990601, -1},
        {19990120, 19990120, 0},  {20000501, 20000430, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fullAge(c.a, c.b), c.age) << c.a << " " << c.b;
    }
}

// The shown date carries a trailing space, the holiday is empty on an ordinary day, and a date
// before 1868 still gets its weekday.
TEST(SideDisplay, ShowsTextWithBlankEraWeekdaySignAndPicture) {
    const SideDisplay shown = sideDisplay({1999, 1, 20});
    EXPECT_EQ(shown, (SideDisplay{"1999/01/20 ", "平成 11年01月20日", "水曜日", "卯", 7, ""}));
    EXPECT_EQ(sideDisplay({2019, 5, 1}).holiday, "天皇の即位の日");
    EXPECT_EQ(sideDisplay({2025, 1, 13}).holiday, "成人の日");
    EXPECT_EQ(sideDisplay({1860, 3, 4}).era, "明治以前");
    EXPECT_EQ(sideDisplay({1860, 3, 4}).weekday, "日曜日");
}

// Every day from 1868/01/01 to 2100/12/31, walked one day at a time with counters that
// know nothing of day numbers: the weekday steps by one, the era year and the zodiac sign
// step on 1 January, and each era starts at its year 1 on its first day.
TEST(SideDisplay, AgreesWithADayByDayWalkFrom1868To2100) {
    struct EraStart {
        CivilDate first;
        const char* name;
    };
    const std::array<EraStart, 4> eraStarts{{{{1912, 7, 30}, "大正"},
                                             {{1926, 12, 25}, "昭和"},
                                             {{1989, 1, 8}, "平成"},
                                             {{2019, 5, 1}, "令和"}}};
    const std::array<const char*, 7> weekdays{"日曜日", "月曜日", "火曜日", "水曜日",
                                              "木曜日", "金曜日", "土曜日"};
    const std::array<const char*, 12> signs{"申", "酉", "戌", "亥", "子", "丑",
                                            "寅", "卯", "辰", "巳", "午", "未"};
    // February is listed as 28 days; the leap day is added where each month's length is worked
    // out.
    const int monthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    CivilDate date{1868, 1, 1};
    int weekdayIndex = 3; // 1868/01/01 was a Wednesday
    int signIndex = 8;    // 1868 was a year of the dragon (戊辰)
    std::string eraName = "明治";
    int eraYear = 1;
    // This indexes eraStarts for the next era to switch to; it reaches 4 only if every start date
    // was met during the walk.
    std::size_t nextEra = 0;
    int days = 0;
    while (date.year <= 2100) {
        // An era switch resets the year to 1 mid-year, while eraYear otherwise climbs on 1
        // January, so 明治 45 and 大正 01 both fall in 1912.
        if (nextEra < eraStarts.size() && date == eraStarts[nextEra].first) {
            eraName = eraStarts[nextEra++].name;
            eraYear = 1;
        }
        char expectedEra[64];
        std::snprintf(expectedEra, sizeof expectedEra, "%s %02d年%02d月%02d日", eraName.c_str(),
                      eraYear, date.month, date.day);
        const SideDisplay shown = sideDisplay(date);
        ASSERT_EQ(shown.era, expectedEra);
        ASSERT_EQ(shown.weekday, weekdays[weekdayIndex]) << expectedEra;
        ASSERT_EQ(shown.zodiac, signs[signIndex]) << expectedEra;
        // The picture must equal the sign's position in this table, which starts from 申 at 0.
        ASSERT_EQ(shown.picture, signIndex) << expectedEra;

        ++days;
        weekdayIndex = (weekdayIndex + 1) % 7;
        // Gregorian rule: 1900 and 2100 are common years, 2000 is a leap year.
        const bool leap = date.year % 4 == 0 && (date.year % 100 != 0 || date.year % 400 == 0);
        const int length = monthLengths[date.month - 1] + (date.month == 2 && leap ? 1 : 0);
        if (++date.day > length) {
            date.day = 1;
            if (++date.month > 12) {
                date.month = 1;
                ++date.year;
                ++eraYear;
                signIndex = (signIndex + 1) % 12;
            }
        }
    }
    // 1868 to 2100 is 233 years: 233 × 365 = 85045, plus 57 leap days (59 multiples of 4 minus
    // 1900 and 2100) gives 85102.
    EXPECT_EQ(days, 85102);
    EXPECT_EQ(nextEra, eraStarts.size());
}

} // namespace
} // namespace vizadivu
