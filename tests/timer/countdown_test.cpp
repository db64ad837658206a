/*
 * Checks Countdown, which turns hours, minutes and seconds typed as text into a target date and
 * time, reports the time left and says when the target is due. start reads the three entries,
 * rounds each to a whole unit and adds them to the given moment. It keeps the result between that
 * moment and the largest date it shows, and it refuses unreadable entries, leaving any running
 * countdown untouched. stop ends the target but keeps the shown texts, and clear empties them too.
 * A FakeClock starting at 2024/05/01 10:00:00 supplies every moment.
 */
#include "support/fake_clock.h"
#include "timer/clock_times.h"
#include "timer/countdown.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

constexpr std::int64_t hms(int h, int m, int s) {
    return ((h * 60LL + m) * 60 + s) * 1000;
}

class CountdownTest : public ::testing::Test {
  protected:
    CountdownTest() { clock.set({2024, 5, 1}, hms(10, 0, 0)); }
    LocalDateTime now() const { return clock.now(); }
    std::string remaining() const { return countdown.remainingText(now()).value_or("<none>"); }

    FakeClock clock;
    Countdown countdown;
};

TEST_F(CountdownTest, SpansBecomeTargetTimesAndDates) {
    struct Case {
        std::int64_t startTime;
        CountdownSpan span;
        const char* targetTime;
        const char* targetDate;
    };
    // Each entry is rounded to a whole unit, halves up. 1.5 hours gives 2, and 10:00 + 2 h =
    // 12:00; 1.4 hours gives 1 and 0.5 minutes gives 1, so the target is 11:01:00. Negative parts
    // subtract (2 h − 90 min = 30 min), a negative total ends at the start, and a total past the
    // last shown date stops at 9999/12/31 23:59:59.
    const Case cases[] = {
        {hms(10, 0, 0), {"", "", "90"}, "10:01:30", "2024/05/01"},
        {hms(23, 0, 0), {"2", "", ""}, "01:00:00", "2024/05/02"},
        {hms(10, 0, 0), {"1.5", "", ""}, "12:00:00", "2024/05/01"},
        {hms(10, 0, 0), {"1.4", "0.5", ""}, "11:01:00", "2024/05/01"},
        {hms(10, 59, 59), {"0", "0", "1"}, "11:00:00", "2024/05/01"},
        {hms(10, 0, 0), {"49", "", ""}, "11:00:00", "2024/05/03"},
        {hms(10, 0, 0), {"", "", ""}, "10:00:00", "2024/05/01"},
        {hms(10, 0, 0), {"１", "３０", ""}, "11:30:00", "2024/05/01"},
        {hms(10, 0, 0), {"2", "-90", ""}, "10:30:00", "2024/05/01"},
        {hms(10, 0, 0), {"-1", "", ""}, "10:00:00", "2024/05/01"},
        {hms(10, 0, 0), {"1234567890123", "", ""}, "23:59:59", "9999/12/31"},
    };
    for (const Case& c : cases) {
        // The 400 ms past each start second are not shown, so 10:00:00.4 + 90 s shows as 10:01:30.
        clock.set({2024, 5, 1}, c.startTime + 400);
        countdown.start(c.span, now());
        EXPECT_EQ(countdown.targetTimeText(), c.targetTime)
            << c.span.hours << "|" << c.span.seconds;
        EXPECT_EQ(countdown.targetDateText(), c.targetDate) << c.span.hours;
        EXPECT_EQ(countdown.startDateText(), "2024/05/01");
        EXPECT_TRUE(countdown.running());
    }
}

TEST_F(CountdownTest, TypedSecondsAreReadAsPeopleTypeNumbersOrRefused) {
    struct Case {
        const char* typed;
        const char* target; // from 10:00:00; nullptr: refused, nothing starts
    };
    // Seconds may carry a plus sign, comma grouping and full-width digits. 1.5 rounds to 2 and ０．４
    // rounds to 0, while exponents, doubled signs, units, a second decimal point and 14 digits are
    // refused.
    const Case cases[] = {
        {"90", "10:01:30"},     {"", "10:00:00"},      {" \t", "10:00:00"},
        {"１２", "10:00:12"},   {"1,200", "10:20:00"}, {"1.5", "10:00:02"},
        {"０．４", "10:00:00"}, {"+5", "10:00:05"},    {"abc", nullptr},
        {"12a", nullptr},       {"1e3", nullptr},      {"1.2.3", nullptr},
        {"５秒", nullptr},      {"--5", nullptr},      {"12345678901234", nullptr},
    };
    for (const Case& c : cases) {
        Countdown fresh;
        const CountdownSpan span{"", "", c.typed};
        const bool started = fresh.start(span, now());
        if (c.target) {
            EXPECT_TRUE(started) << c.typed;
            // unreadableSpanEntry names the first entry that cannot be read, checking hours, then
            // minutes, then seconds, as the two checks after the loop show.
            EXPECT_FALSE(unreadableSpanEntry(span)) << c.typed;
            EXPECT_EQ(fresh.targetTimeText(), c.target) << c.typed;
        } else {
            EXPECT_FALSE(started) << c.typed;
            EXPECT_EQ(unreadableSpanEntry(span), SpanEntry::Seconds) << c.typed;
            EXPECT_FALSE(fresh.running()) << c.typed;
            // A refused start sets no target at all.
            EXPECT_FALSE(fresh.target()) << c.typed;
        }
    }
    EXPECT_EQ(unreadableSpanEntry({"x", "y", "z"}), SpanEntry::Hours);
    EXPECT_EQ(unreadableSpanEntry({"1", "y", "z"}), SpanEntry::Minutes);
}

TEST_F(CountdownTest, ARefusedStartKeepsTheRunningCountdown) {
    ASSERT_TRUE(countdown.start({"", "1", ""}, now()));
    // The refused start leaves the 10:01:00 target running.
    EXPECT_FALSE(countdown.start({"", "", "abc"}, now()));
    EXPECT_TRUE(countdown.running());
    EXPECT_EQ(countdown.targetTimeText(), "10:01:00");
}

TEST_F(CountdownTest, NegativeSpanTotalsEndAtTheStartAndRingAtOnce) {
    // "1 hour, -90 minutes" would end before the start.
    countdown.start({"1", "-90", ""}, now());
    EXPECT_EQ(countdown.targetTimeText(), "10:00:00");
    EXPECT_TRUE(countdown.isDue(now()));
}

TEST_F(CountdownTest, RemainingTimeCountsDownAcrossMidnight) {
    clock.set({2024, 5, 1}, hms(23, 0, 0));
    countdown.start({"2", "", ""}, now());
    EXPECT_EQ(countdown.startTimeText(), "23:00:00");
    EXPECT_EQ(remaining(), "02:00:00");
    clock.set({2024, 5, 1}, hms(23, 30, 0));
    EXPECT_EQ(remaining(), "01:30:00");
    clock.set({2024, 5, 1}, hms(23, 59, 59));
    // At 23:59:59 the target of 01:00:00 the next day is one hour and one second away, because the
    // date is counted, not just the time of day.
    EXPECT_EQ(remaining(), "01:00:01");
    clock.advance(1000);
    EXPECT_EQ(remaining(), "01:00:00");
    EXPECT_FALSE(countdown.isDue(now()));
    clock.set({2024, 5, 2}, hms(0, 59, 59) + 999);
    // With 1 ms left, the display rounds up to a whole second and the countdown is not yet due.
    EXPECT_EQ(remaining(), "00:00:01");
    EXPECT_FALSE(countdown.isDue(now()));
    clock.advance(1);
    EXPECT_EQ(remaining(), "00:00:00");
    EXPECT_TRUE(countdown.isDue(now()));
}

TEST_F(CountdownTest, SpansOfSeveralDaysShowTheirTrueRemainingTime) {
    countdown.start({"50", "", ""}, now());
    EXPECT_EQ(countdown.targetDateText(), "2024/05/03");
    // Hours are not wrapped at 24: 10:00 on 05/01 plus 50 h is 12:00 on 05/03, shown as 50:00:00.
    EXPECT_EQ(remaining(), "50:00:00");
    clock.set({2024, 5, 2}, hms(9, 0, 0));
    EXPECT_EQ(remaining(), "27:00:00");
    clock.set({2024, 5, 3}, hms(11, 0, 0));
    EXPECT_EQ(remaining(), "01:00:00");
    EXPECT_FALSE(countdown.isDue(now()));
    clock.set({2024, 5, 3}, hms(12, 0, 0));
    EXPECT_TRUE(countdown.isDue(now()));
}

TEST_F(CountdownTest, AfterTheTargetTheDisplayRestsAtZero) {
    countdown.start({"", "", "2"}, now());
    clock.advance(2000);
    // Once due, the remaining time never goes below zero.
    EXPECT_EQ(remaining(), "00:00:00");
    clock.advance(1000);
    EXPECT_EQ(remaining(), "00:00:00");
    clock.advance(11000);
    EXPECT_EQ(remaining(), "00:00:00");
    EXPECT_TRUE(countdown.isDue(now()));
}

TEST_F(CountdownTest, AZeroSpanIsDueAtOnce) {
    countdown.start({"", "0", ""}, now());
    EXPECT_TRUE(countdown.isDue(now()));
    EXPECT_EQ(remaining(), "00:00:00");
}

TEST_F(CountdownTest, StopEndsTheTargetAndKeepsTheShownTimes) {
    countdown.start({"", "1", ""}, now());
    countdown.stop();
    EXPECT_FALSE(countdown.running());
    EXPECT_FALSE(countdown.hasTarget());
    // After stop there is no remaining time, and the countdown never falls due, however long the
    // clock runs.
    EXPECT_FALSE(countdown.remainingText(now()));
    clock.advance(120000);
    EXPECT_FALSE(countdown.isDue(now()));
    EXPECT_EQ(countdown.targetTimeText(), "10:01:00");
    EXPECT_EQ(countdown.startTimeText(), "10:00:00");
}

TEST_F(CountdownTest, ClearEmptiesEverything) {
    countdown.start({"", "1", ""}, now());
    countdown.clear();
    EXPECT_FALSE(countdown.running());
    EXPECT_FALSE(countdown.target());
    EXPECT_EQ(countdown.startTimeText(), "");
    EXPECT_EQ(countdown.startDateText(), "");
    EXPECT_EQ(countdown.targetTimeText(), "");
    EXPECT_EQ(countdown.targetDateText(), "");
}

TEST_F(CountdownTest, StartingAgainReplacesTheTarget) {
    countdown.start({"", "1", ""}, now());
    clock.advance(30000);
    countdown.start({"", "", "10"}, now());
    // The new span counts from the second start at 10:00:30, not from the first.
    EXPECT_EQ(countdown.targetTimeText(), "10:00:40");
    EXPECT_EQ(remaining(), "00:00:10");
    const auto target = countdown.target();
    ASSERT_TRUE(target);
    // The fixture clock starts on a whole second, so the target's milliseconds are exactly
    // 10:00:40.
    EXPECT_EQ(target->millisecondsSinceMidnight, hms(10, 0, 40));
}

} // namespace
} // namespace vizadivu
