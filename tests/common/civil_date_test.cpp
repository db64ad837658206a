/*
 * Checks the calendar and time helpers: leap years and month lengths, date checks, and a walk over
 * every day from year 100 to 9999 in which day numbers, weekdays and the reverse conversion all
 * advance by exactly one. Other tests check the slash text form, the yyyymmdd number form, and
 * time-of-day text that wraps around midnight.
 */
#include "common/civil_date.h"
#include "common/time_of_day.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(CivilDate, LeapYears) {
    // 2000 divides by 400 and is a leap year. 2100 divides by 100 but not by 400 and is not.
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_FALSE(isLeapYear(2100));
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_FALSE(isLeapYear(2023));
    EXPECT_EQ(daysInMonth(2100, 2), 28);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_FALSE(isValidDate({2100, 2, 29}));
    EXPECT_FALSE(isValidDate({2023, 13, 1}));
    EXPECT_FALSE(isValidDate({2023, 4, 31}));
}

TEST(CivilDate, DayNumbersWalkTheWholeRangeWithoutGaps) {
    std::int64_t expected = dayNumber(kFirstSupportedDate);
    int expectedWeekday = weekday(kFirstSupportedDate);
    for (int year = 100; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= daysInMonth(year, month); ++day) {
                const CivilDate date{year, month, day};
                // ASSERT stops at the first wrong day, so a gap does not flood the output with
                // every day after it.
                ASSERT_EQ(dayNumber(date), expected);
                ASSERT_EQ(dateFromDayNumber(expected), date);
                ASSERT_EQ(weekday(date), expectedWeekday);
                ++expected;
                // Weekdays run 0 to 6 and wrap after 6.
                expectedWeekday = (expectedWeekday + 1) % 7;
            }
        }
    }
}

TEST(CivilDate, KnownWeekdaysAndDifferences) {
    EXPECT_EQ(weekday({1999, 1, 20}), 3);  // Wednesday
    EXPECT_EQ(weekday({2026, 12, 12}), 6); // Saturday
    // From 1999-01-20 to 2024-01-20 is 25 × 365 days plus the leap days of 2000 to 2020, six in
    // all: 9125 + 6 = 9131.
    EXPECT_EQ(dayNumber({2024, 1, 20}) - dayNumber({1999, 1, 20}), 9131);
}

TEST(CivilDate, TextAndNumberForms) {
    EXPECT_EQ(formatDate({800, 3, 5}), "0800/03/05");
    EXPECT_EQ(parseDate("2024/02/29"), (CivilDate{2024, 2, 29}));
    EXPECT_FALSE(parseDate("2023/02/29"));
    // Each field must have its full width, so a one-digit month is refused.
    EXPECT_FALSE(parseDate("2023/2/09"));
    EXPECT_EQ(dateNumber({1999, 1, 20}), 19990120);
    EXPECT_EQ(dateFromNumber(19990120), (CivilDate{1999, 1, 20}));
    EXPECT_FALSE(dateFromNumber(19990230));
    EXPECT_FALSE(dateFromNumber(-1));
    EXPECT_TRUE(isSupportedDate({100, 1, 1}));
    EXPECT_FALSE(isSupportedDate({99, 12, 31}));
}

TEST(TimeOfDay, TextForms) {
    EXPECT_EQ(formatTimeOfDay(0), "00:00:00");
    EXPECT_EQ(formatTimeOfDay(13 * 3600 + 8 * 60 + 20), "13:08:20");
    // Seconds are taken modulo one day, so a day plus 5 seconds shows 00:00:05, and -1 shows
    // 23:59:59.
    EXPECT_EQ(formatTimeOfDay(kSecondsPerDay + 5), "00:00:05");
    EXPECT_EQ(formatTimeOfDay(-1), "23:59:59");
    EXPECT_EQ(parseTimeOfDay("23:59:59"), 86399);
    EXPECT_FALSE(parseTimeOfDay("24:00:00"));
    EXPECT_FALSE(parseTimeOfDay("1:00:00"));
    EXPECT_FALSE(parseTimeOfDay("12:60:00"));
}

} // namespace
} // namespace vizadivu
