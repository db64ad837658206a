/*
 * Tests Stopwatch's states and time arithmetic against a fake clock that starts 300 ms after
 * 09:00:00. elapsedText is empty until the watch is started and afterwards shows whole seconds as
 * HH:MM:SS. pause and resume return whether they acted. Each test steps the clock by hand between
 * calls.
 */
#include "support/fake_clock.h"
#include "timer/clock_times.h"
#include "timer/stopwatch.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

// Milliseconds since midnight, for example hms(9, 0, 0) = 32,400,000; the 60LL keeps the
// arithmetic in 64 bits.
constexpr std::int64_t hms(int h, int m, int s) {
    return ((h * 60LL + m) * 60 + s) * 1000;
}

class StopwatchTest : public ::testing::Test {
  protected:
    // The 300 ms offset means the clock's seconds turn over at .000, not at the start time.
    StopwatchTest() { clock.set({2024, 5, 1}, hms(9, 0, 0) + 300); }
    LocalDateTime now() const { return clock.now(); }
    std::string shown() const { return watch.elapsedText(now()).value_or("<empty>"); }

    FakeClock clock;
    Stopwatch watch;
};

TEST_F(StopwatchTest, PausesAndContinuesAddUpTheRuns) {
    EXPECT_EQ(shown(), "<empty>");
    watch.start(now());
    EXPECT_EQ(shown(), "00:00:00");
    clock.advance(10000);
    EXPECT_TRUE(watch.pause(now()));
    EXPECT_EQ(shown(), "00:00:10");
    clock.advance(60000);
    EXPECT_EQ(shown(), "00:00:10") << "paused time does not count";
    EXPECT_TRUE(watch.resume(now()));
    clock.advance(5000);
    EXPECT_TRUE(watch.pause(now()));
    EXPECT_EQ(shown(), "00:00:15");
}

// Started at .300, the clock reads .999 after 699 ms and shows 0; one more millisecond reaches the
// next clock second and shows 1, although only 700 ms have passed.
TEST_F(StopwatchTest, ShowsWholeSecondsOfTheClock) {
    watch.start(now());
    clock.advance(699);
    EXPECT_EQ(shown(), "00:00:00");
    clock.advance(1);
    EXPECT_EQ(shown(), "00:00:01");
}

// pause acts only while running, and resume does nothing while running; a second pause returns
// false and adds nothing.
TEST_F(StopwatchTest, PauseAndContinueActOnlyInTheirState) {
    EXPECT_FALSE(watch.pause(now())) << "pause after clear adds nothing";
    EXPECT_EQ(watch.state(), StopwatchState::Cleared);
    EXPECT_EQ(shown(), "<empty>");

    watch.start(now());
    EXPECT_FALSE(watch.resume(now())) << "continue while running must not lose time";
    clock.advance(10000);
    EXPECT_TRUE(watch.pause(now()));
    clock.advance(20000);
    EXPECT_FALSE(watch.pause(now())) << "a second pause adds nothing";
    EXPECT_TRUE(watch.resume(now()));
    EXPECT_EQ(shown(), "00:00:10");
}

TEST_F(StopwatchTest, ContinueAfterClearRunsFromZero) {
    watch.start(now());
    clock.advance(40000);
    watch.pause(now());
    watch.clear();
    clock.advance(5000);
    EXPECT_TRUE(watch.resume(now()));
    EXPECT_EQ(watch.state(), StopwatchState::Running);
    EXPECT_EQ(shown(), "00:00:00");
    clock.advance(7000);
    EXPECT_EQ(shown(), "00:00:07");
}

// start from a paused state resets to zero and runs, and clear empties the display with
// elapsedSeconds at 0.
TEST_F(StopwatchTest, StartAlwaysRestartsFromZeroAndClearEmpties) {
    watch.start(now());
    clock.advance(30000);
    watch.pause(now());
    watch.start(now());
    EXPECT_EQ(shown(), "00:00:00");
    EXPECT_EQ(watch.state(), StopwatchState::Running);
    watch.clear();
    EXPECT_EQ(watch.state(), StopwatchState::Cleared);
    EXPECT_EQ(shown(), "<empty>");
    EXPECT_EQ(watch.elapsedSeconds(now()), 0);
}

// From 23:59:50 to 00:00:05 of the next day is 15 seconds, and after a pause and resume at that
// instant, 00:01:00 gives 15 + 55 = 70, shown as 00:01:10.
TEST_F(StopwatchTest, ARunAcrossMidnightAddsTheDay) {
    clock.set({2024, 5, 1}, hms(23, 59, 50));
    watch.start(now());
    clock.set({2024, 5, 2}, hms(0, 0, 5));
    EXPECT_EQ(shown(), "00:00:15");
    EXPECT_TRUE(watch.pause(now()));
    EXPECT_TRUE(watch.resume(now()));
    clock.set({2024, 5, 2}, hms(0, 1, 0));
    EXPECT_EQ(shown(), "00:01:10");
}

// 25 h 2 min 3 s is 90,123 seconds; elapsedSeconds keeps them all, while the text shows 25 mod 24
// = 1 hour.
TEST_F(StopwatchTest, TwentyFourHoursOrMoreShowTheHoursModulo24) {
    watch.start(now());
    clock.advance(hms(25, 2, 3));
    EXPECT_EQ(watch.elapsedSeconds(now()), 25 * 3600 + 2 * 60 + 3);
    EXPECT_EQ(shown(), "01:02:03");
}

} // namespace
} // namespace vizadivu
