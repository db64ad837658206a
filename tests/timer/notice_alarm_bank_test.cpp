/*
 * Tests the bank of numbered notice alarms with a fake clock and a fake sound sink. Each alarm is
 * armed by entering a time and polled by checkTick. Once due, it has its own ring loop, and the
 * fixture ticks that loop at the loop's own interval. The run helper imitates the window's timers
 * on a 100 ms grid, so counting the sound requests afterwards counts the ring ticks that fired.
 * Stop, clear, clearAll and the label-click calls all act through the same bank, which refuses
 * alarm numbers outside 1 to kAlarmCount.
 */
#include "support/fake_clock.h"
#include "support/fake_sound.h"
#include "timer/clock_times.h"
#include "timer/notice_alarm_bank.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vizadivu {
namespace {

// kRing1 has a file, so its ring ticks request that path. kBeepOnly has an empty file, so its
// ticks request "beep" and its loop switches to the slower beep-only interval.
const SoundEntry kRing1{1, "RING1", "/app/RING1.WAV"};
const SoundEntry kBeepOnly{9, "BP", ""};

class NoticeAlarmBankTest : public ::testing::Test {
  protected:
    // Every test starts at 13:00:00, so "13.00.01" is due one second into a run.
    NoticeAlarmBankTest() { clock.set({2024, 5, 1}, hms(13, 0, 0)); }

    // Runs the window's timers for `ms`: every alarm's 100 ms check and each running ring
    // loop at its own interval, on a 100 ms grid.
    void run(std::int64_t ms, double duration, const SoundEntry& entry) {
        // The clock moves before each step, so a 1,000 ms run ends exactly 1 s after the start.
        for (std::int64_t t = 0; t < ms; t += 100) {
            clock.advance(100);
            for (int k = 1; k <= NoticeAlarmBank::kAlarmCount; ++k) {
                bank.checkTick(k);
                if (!bank.ringLoop(k).isRunning()) {
                    continue;
                }
                // Only a running loop accumulates time, so it first ticks one full interval after
                // it starts. For an 800 ms loop that is every eighth 100 ms step.
                sinceTick[k] += 100;
                if (sinceTick[k] >= bank.ringLoop(k).tickIntervalMs()) {
                    sinceTick[k] = 0;
                    bank.ringTick(k, duration, entry);
                }
            }
        }
    }

    long count(const std::string& request) const {
        return std::count(sound.requests.begin(), sound.requests.end(), request);
    }

    FakeClock clock;
    FakeSound sound;
    NoticeAlarmBank bank{clock, sound};
    // Indexed by alarm number, so slot 0 is never used.
    int sinceTick[NoticeAlarmBank::kAlarmCount + 1] = {};
};

TEST_F(NoticeAlarmBankTest, ADueAlarmRingsForItsDurationThenStopsItself) {
    ASSERT_EQ(bank.enter(3, "13.00.01"), TimeEntryOutcome::Armed);
    EXPECT_EQ(bank.checkTick(3), DueCheck::NotDue);
    clock.advance(1000);
    EXPECT_EQ(bank.checkTick(3), DueCheck::BecameDue);
    EXPECT_EQ(bank.checkTick(3), DueCheck::Due);
    EXPECT_TRUE(bank.ringLoop(3).isRunning());

    // With a 10 s duration and 100 ms between ring ticks, 10,000 ms makes 100 ticks, each
    // requesting the file. That gives the 100 counted below. The tick at exactly 10 s still rings,
    // and only the next one ends the alarm.
    run(10'000, 10, kRing1);
    EXPECT_EQ(bank.alarm(3).state(), AlarmState::Ringing) << "exactly the duration has passed";
    run(100, 10, kRing1);
    EXPECT_EQ(bank.alarm(3).state(), AlarmState::Stopped);
    // The stopped alarm keeps showing its target with the leading blank.
    EXPECT_EQ(bank.alarm(3).targetLabel(), " 13:00:01");
    EXPECT_EQ(bank.colours(3), kAlertColours);
    EXPECT_FALSE(bank.ringLoop(3).isRunning());
    EXPECT_EQ(count("/app/RING1.WAV"), 100);

    const auto requests = sound.requests.size();
    run(5'000, 10, kRing1);
    EXPECT_EQ(sound.requests.size(), requests) << "a stopped alarm stays silent";
    // A stopped alarm is no longer reported as due, even though its time has passed.
    EXPECT_EQ(bank.checkTick(3), DueCheck::NotDue);
}

// The colours change only on ring ticks, not when the alarm becomes due. They alternate from tick
// to tick, starting on the quiet pair.
TEST_F(NoticeAlarmBankTest, RingingBlinksBetweenWhiteAndRedWithGreenMemo) {
    bank.enter(1, "13.00.01");
    clock.advance(1000);
    bank.checkTick(1);
    EXPECT_EQ(bank.colours(1), kQuietColours);
    bank.ringTick(1, 60, kRing1);
    EXPECT_EQ(bank.colours(1), kQuietColours);
    bank.ringTick(1, 60, kRing1);
    EXPECT_EQ(bank.colours(1), kAlertColours);
    bank.ringTick(1, 60, kRing1);
    EXPECT_EQ(bank.colours(1), kQuietColours);
}

// Alarms 1 and 2 share 13:00:01 and alarm 10 is due two seconds later. Stopping alarm 2 must touch
// neither the other ringing alarm nor alarm 10's loop.
TEST_F(NoticeAlarmBankTest, SeveralAlarmsRingAtOnceEachWithItsOwnLoop) {
    ASSERT_EQ(bank.enter(1, "13.00.01"), TimeEntryOutcome::Armed);
    ASSERT_EQ(bank.enter(2, "13.00.01"), TimeEntryOutcome::Armed);
    ASSERT_EQ(bank.enter(10, "13.00.03"), TimeEntryOutcome::Armed);
    run(2'000, 60, kBeepOnly);
    EXPECT_EQ(bank.alarm(1).state(), AlarmState::Ringing);
    EXPECT_EQ(bank.alarm(2).state(), AlarmState::Ringing);
    EXPECT_EQ(bank.alarm(10).state(), AlarmState::Armed);
    run(1'000, 60, kBeepOnly);
    EXPECT_EQ(bank.alarm(10).state(), AlarmState::Ringing);

    bank.stop(2);
    EXPECT_EQ(bank.alarm(1).state(), AlarmState::Ringing);
    EXPECT_EQ(bank.alarm(2).state(), AlarmState::Stopped);
    EXPECT_TRUE(bank.ringLoop(10).isRunning());
    EXPECT_FALSE(bank.ringLoop(2).isRunning());
    // Alarm numbers that were never entered stay Idle throughout.
    for (int k : {3, 4, 5, 6, 7, 8, 9}) {
        EXPECT_EQ(bank.alarm(k).state(), AlarmState::Idle) << k;
    }
}

// After the first second the alarm is ringing and the sound log is emptied. Eight seconds at 800
// ms gives about 10 beeps. The tolerance of 1 covers where the 800 ms phase falls on the 100 ms
// grid.
TEST_F(NoticeAlarmBankTest, BeepOnlyAlarmsBeepEveryEightTenthsOfASecond) {
    bank.enter(9, "13.00.01");
    run(1'000, 60, kBeepOnly);
    sound.requests.clear();
    run(8'000, 60, kBeepOnly);
    EXPECT_NEAR(static_cast<double>(count("beep")), 10, 1);
    EXPECT_EQ(bank.ringLoop(9).tickIntervalMs(), NoticeRingLoop::kBeepOnlyTickMs);
}

// The alarm is due at 23:59:50, the moment the first 50 s run ends. The next 30 s run ends 30 s
// into the ring, which is past midnight. The last run ends 61 s in, past the 60 s duration, so the
// duration is counted across the date change.
TEST_F(NoticeAlarmBankTest, AnAlarmRingingPastMidnightEndsAfterItsDuration) {
    clock.set({2024, 5, 1}, hms(23, 59, 0));
    ASSERT_EQ(bank.enter(4, "23.59.50"), TimeEntryOutcome::Armed);
    run(50'000, 60, kRing1);
    EXPECT_EQ(bank.alarm(4).state(), AlarmState::Ringing);
    run(30'000, 60, kRing1); // now 00:00:20 of the next day
    EXPECT_EQ(bank.alarm(4).state(), AlarmState::Ringing);
    run(31'000, 60, kRing1); // 61 s after the alarm's time
    EXPECT_EQ(bank.alarm(4).state(), AlarmState::Stopped);
}

// Alarm 5 is ringing, 6 is stopped and 7 stays armed for 14:00. Clearing a ringing alarm must also
// put its loop back to the 100 ms interval, even after it has switched to the beep-only interval.
TEST_F(NoticeAlarmBankTest, ClearAndAllClearReturnToIdleAndResetTheLoop) {
    bank.enter(5, "13.00.01");
    bank.enter(6, "13.00.01");
    bank.enter(7, "14");
    run(3'000, 60, kBeepOnly);
    bank.stop(6);

    bank.clear(5);
    EXPECT_EQ(bank.alarm(5).state(), AlarmState::Idle);
    EXPECT_EQ(bank.colours(5), kQuietColours);
    EXPECT_FALSE(bank.ringLoop(5).isRunning());
    EXPECT_EQ(bank.ringLoop(5).tickIntervalMs(), NoticeRingLoop::kTickMs);

    // clearAll returns every alarm to Idle whatever its state was: ringing, stopped or still
    // armed.
    bank.clearAll();
    for (int k = 1; k <= NoticeAlarmBank::kAlarmCount; ++k) {
        EXPECT_EQ(bank.alarm(k).state(), AlarmState::Idle) << k;
        EXPECT_EQ(bank.alarm(k).targetLabel(), "") << k;
        EXPECT_EQ(bank.colours(k), kQuietColours) << k;
        EXPECT_FALSE(bank.ringLoop(k).isRunning()) << k;
    }
    const auto requests = sound.requests.size();
    run(2'000, 60, kBeepOnly);
    EXPECT_EQ(sound.requests.size(), requests);
}

// A loop left over from an earlier ring must not keep the same alarm from ringing after a new
// entry.
TEST_F(NoticeAlarmBankTest, StopThenAllClearThenTheSameAlarmRingsNormally) {
    bank.enter(1, "13.00.01");
    run(2'000, 60, kRing1);
    bank.stop(1);
    bank.clearAll();
    ASSERT_EQ(bank.enter(1, "13.00.05"), TimeEntryOutcome::Armed);
    sound.requests.clear();
    run(3'000, 60, kRing1);
    EXPECT_EQ(bank.alarm(1).state(), AlarmState::Ringing);
    EXPECT_GT(count("/app/RING1.WAV"), 0);
}

// sampleAndClear always plays the entry's sound, as a path or as "beep". It clears and returns
// true only for an alarm that has rung, whether it is still ringing or already stopped. Armed and
// idle alarms are left as they are, and clearIfRung follows the same rule without the sound.
TEST_F(NoticeAlarmBankTest, LabelClicksPlayTheSampleAndClearOnlyRungAlarms) {
    bank.enter(2, "14");
    EXPECT_FALSE(bank.sampleAndClear(2, kRing1));
    EXPECT_EQ(bank.alarm(2).state(), AlarmState::Armed);
    EXPECT_FALSE(bank.sampleAndClear(9, kBeepOnly));
    EXPECT_EQ(sound.requests, (std::vector<std::string>{"/app/RING1.WAV", "beep"}));

    bank.enter(3, "13.00.01");
    run(1'000, 60, kRing1);
    EXPECT_TRUE(bank.clearIfRung(3));
    EXPECT_EQ(bank.alarm(3).state(), AlarmState::Idle);
    bank.enter(3, "13.00.02");
    run(1'000, 60, kRing1);
    bank.stop(3);
    EXPECT_TRUE(bank.sampleAndClear(3, kRing1));
    EXPECT_EQ(bank.alarm(3).state(), AlarmState::Idle);
    EXPECT_FALSE(bank.clearIfRung(2));
}

// Both 0 and one past kAlarmCount throw rather than index outside the bank.
TEST_F(NoticeAlarmBankTest, AlarmNumbersOutsideOneToTenAreRefused) {
    EXPECT_THROW(bank.clear(0), std::out_of_range);
    EXPECT_THROW(bank.alarm(11), std::out_of_range);
}

} // namespace
} // namespace vizadivu
