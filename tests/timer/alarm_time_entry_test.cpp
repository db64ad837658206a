/*
 * Checks readAlarmTime, which turns typed text into seconds since midnight or refuses it. Hours,
 * minutes and seconds may be separated by dots or colons, and later parts may be left off.
 * Surrounding spaces are ignored, and full-width digits and separators are read like plain ones.
 */
#include "timer/alarm_time_entry.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(AlarmTimeEntry, AcceptsHoursMinutesAndSecondsWithEitherSeparator) {
    struct Case {
        const char* text;
        int seconds;
    };
    // 13.08.20 gives 13 × 3600 + 8 × 60 + 20 = 47300 seconds, and 23.59.59 is the largest accepted
    // value.
    const Case cases[] = {
        {"13", 13 * 3600},
        {"13.08.20", 13 * 3600 + 8 * 60 + 20},
        {"13:08:20", 13 * 3600 + 8 * 60 + 20},
        {"13.8", 13 * 3600 + 8 * 60},
        {"9:5:7", 9 * 3600 + 5 * 60 + 7},
        {"0", 0},
        {"23.59.59", 86399},
        {" 7.30 ", 7 * 3600 + 30 * 60},
        {"１３．０８．２０", 13 * 3600 + 8 * 60 + 20},
        {"１３：０８", 13 * 3600 + 8 * 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readAlarmTime(c.text), c.seconds) << c.text;
    }
}

TEST(AlarmTimeEntry, RefusesAnythingThatIsNoTimeOfDay) {
    // Refused inputs include out-of-range parts (24, 60), unseparated digits, empty parts, signs,
    // exponents, letters, inner spaces, commas and three-digit parts.
    const char* const refused[] = {
        "",      " ",     "abc",  "24",      "13.60", "13.08.60", "130820",
        "13.",   ".5",    "13..", "1.2.3.4", "-1",    "13.08.2x", "１３時",
        "12:5a", "13 08", "+1",   "1e1",     "023",   "13,08",    "\xEF\xBC",
    };
    for (const char* text : refused) {
        EXPECT_FALSE(readAlarmTime(text)) << text;
    }
}

} // namespace
} // namespace vizadivu
