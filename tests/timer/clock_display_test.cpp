/*
 * Checks ClockDisplay::at, which renders a date and milliseconds since midnight as time, date and
 * Japanese weekday texts. Also checks millisecondsToNextSecond, which gives the wait until the
 * next whole second.
 */
#include "timer/clock_display.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(ClockDisplay, ShowsJapaneseTimeDateAndWeekday) {
    // Milliseconds are dropped, not rounded: 13:08:20.999 still shows 13:08:20.
    EXPECT_EQ(ClockDisplay::at({{2024, 5, 1}, ((13 * 60 + 8) * 60 + 20) * 1000 + 999}),
              (ClockDisplay{"13:08:20", "2024/05/01", "水曜日"}));
    EXPECT_EQ(ClockDisplay::at({{2023, 12, 31}, 0}),
              (ClockDisplay{"00:00:00", "2023/12/31", "日曜日"}));
    EXPECT_EQ(ClockDisplay::at({{2024, 3, 2}, 86'399'999}),
              (ClockDisplay{"23:59:59", "2024/03/02", "土曜日"}));
}

TEST(ClockDisplay, WakesOnTheNextSecondBoundary) {
    // On an exact second boundary the wait is a full second, never zero.
    EXPECT_EQ(millisecondsToNextSecond({{2024, 5, 1}, 1000}), 1000);
    EXPECT_EQ(millisecondsToNextSecond({{2024, 5, 1}, 1001}), 999);
    EXPECT_EQ(millisecondsToNextSecond({{2024, 5, 1}, 86'399'999}), 1);
}

} // namespace
} // namespace vizadivu
