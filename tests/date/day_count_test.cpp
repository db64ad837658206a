/*
 * Checks the day arithmetic against fixed cases. elapsedDays gives end minus start, which is
 * negative when the end comes first. dateAfterDays moves a date by a possibly fractional count. It
 * gives nullopt when the count is not finite or is huge, or when the result would leave the years
 * 100 to 9999.
 */
#include "date/day_count.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vizadivu {
namespace {

// The count is end minus start: the same day gives 0 and the day before gives -1. 2000/01/01 to
// 2000/12/31 is 365 although that year has 366 days.
TEST(ElapsedDays, CountsTheEndDayButNotTheStartDay) {
    const struct {
        CivilDate start;
        CivilDate end;
        std::int64_t days;
    } cases[] = {
        {{2000, 1, 1}, {2000, 12, 31}, 365}, // 2000 is a leap year
        {{2100, 2, 28}, {2100, 3, 1}, 1},    // 2100 is not
        {{2024, 2, 28}, {2024, 3, 1}, 2},       {{1999, 1, 20}, {2024, 1, 20}, 9131},
        {{2019, 5, 1}, {2019, 5, 1}, 0},        {{2019, 5, 1}, {2019, 4, 30}, -1},
        {{100, 1, 1}, {9999, 12, 31}, 3615899},
    };
    for (const auto& c : cases) {
        // The start date is streamed so that a failing case can be told apart.
        EXPECT_EQ(elapsedDays(c.start, c.end), c.days) << formatDate(c.start);
    }
}

// Counts round half away from zero. 10.5 moves 2000/01/01 eleven days to 01/12, -10.5 moves 01/12
// eleven days back to 01/01, and 0.4 leaves the date unchanged.
TEST(DateAfterDays, AddsRoundedCountsWithinTheSupportedRange) {
    const struct {
        CivilDate start;
        double count;
        std::optional<CivilDate> reached;
    } cases[] = {
        {{1999, 1, 20}, 10000, CivilDate{2026, 6, 7}},
        {{2019, 5, 1}, -1, CivilDate{2019, 4, 30}},
        {{2000, 2, 28}, 1, CivilDate{2000, 2, 29}},
        {{2100, 2, 28}, 1, CivilDate{2100, 3, 1}},
        {{2000, 1, 1}, 10.5, CivilDate{2000, 1, 12}},
        {{2000, 1, 12}, -10.5, CivilDate{2000, 1, 1}},
        {{2000, 1, 1}, 0.4, CivilDate{2000, 1, 1}},
        {{100, 1, 2}, -1, CivilDate{100, 1, 1}},
        {{100, 1, 1}, -1, std::nullopt},
        {{9999, 12, 30}, 1, CivilDate{9999, 12, 31}},
        {{9999, 12, 31}, 1, std::nullopt},
        {{2000, 1, 1}, 1e300, std::nullopt},
        {{2000, 1, 1}, -std::numeric_limits<double>::infinity(), std::nullopt},
        {{2000, 1, 1}, std::nan(""), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dateAfterDays(c.start, c.count), c.reached)
            << formatDate(c.start) << " + " << c.count;
    }
}

} // namespace
} // namespace vizadivu
