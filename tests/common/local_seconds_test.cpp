/*
 * Tests localSeconds, which maps a LocalDateTime (a civil date plus milliseconds since midnight)
 * to a whole-second count whose differences are elapsed seconds, and localDateTimeAt, which maps a
 * count back.
 */
#include "common/local_seconds.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(LocalSeconds, SpansCountAcrossMidnightMonthsAndYears) {
    struct Case {
        LocalDateTime from;
        LocalDateTime to;
        std::int64_t seconds;
    };
    // 23:59:50 to 00:00:05 the next day is 15 seconds, and Feb 28 to Mar 1 spans two days because
    // 2024 has Feb 29. In the last case, 1999 ms and 2001 ms fall in seconds 1 and 2, so the
    // difference is 1.
    const Case cases[] = {
        {{{2024, 5, 1}, 23 * 3600 * 1000 + 59 * 60 * 1000 + 50 * 1000}, {{2024, 5, 2}, 5000}, 15},
        {{{2023, 12, 31}, 86399 * 1000}, {{2024, 1, 1}, 0}, 1},
        {{{2024, 2, 28}, 0}, {{2024, 3, 1}, 0}, 2 * 86400},
        {{{2024, 5, 1}, 1999}, {{2024, 5, 1}, 2001}, 1}, // fractions of a second are dropped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(localSeconds(c.to) - localSeconds(c.from), c.seconds);
    }
}

TEST(LocalSeconds, RoundTripsToTheWholeSecond) {
    // 23:59:59.750 on the year's last day comes back without its 750 ms, and one second more lands
    // on the next year's first day.
    const LocalDateTime time{{2024, 12, 31}, (23 * 3600 + 59 * 60 + 59) * 1000 + 750};
    const LocalDateTime back = localDateTimeAt(localSeconds(time));
    EXPECT_EQ(back.date, time.date);
    EXPECT_EQ(back.millisecondsSinceMidnight, (23 * 3600 + 59 * 60 + 59) * 1000);
    EXPECT_EQ(localDateTimeAt(localSeconds(time) + 1).date, (CivilDate{2025, 1, 1}));
}

} // namespace
} // namespace vizadivu
