/*
 * Tests a single notice alarm, which moves from Idle to Armed on a valid entry, to Ringing when
 * checkDue finds its second reached, to Stopped on stop, and back to Idle on clear. The alarm
 * reads no clock itself: every enter and checkDue call is given the fake clock's current time. The
 * tests also cover the time box, which the alarm disables while ringing or stopped and whose focus
 * disarms the alarm unless the return flag is set.
 */
#include "support/fake_clock.h"
#include "timer/clock_times.h"
#include "timer/notice_alarm.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

// Milliseconds since midnight, for example hms(13, 0, 0) = 46,800,000.
constexpr std::int64_t hms(int h, int m, int s) {
    return ((h * 60LL + m) * 60 + s) * 1000;
}

class NoticeAlarmTest : public ::testing::Test {
  protected:
    NoticeAlarmTest() { clock.set({2024, 5, 1}, hms(13, 0, 0)); }
    LocalDateTime now() const { return clock.now(); }

    FakeClock clock;
    NoticeAlarm alarm;
};

// Enter on an empty box beeps while idle but moves focus to the memo once armed. "25" is no time
// and leaves the alarm Idle. "14" arms for 14:00:00.
TEST_F(NoticeAlarmTest, EnterOnEmptyOrUnusableBoxes) {
    EXPECT_EQ(alarm.enter("", now()), TimeEntryOutcome::Beep);
    EXPECT_EQ(alarm.enter("25", now()), TimeEntryOutcome::NotATime);
    EXPECT_EQ(alarm.state(), AlarmState::Idle);
    EXPECT_EQ(alarm.enter("14", now()), TimeEntryOutcome::Armed);
    EXPECT_EQ(alarm.enter("", now()), TimeEntryOutcome::FocusMemo);
    EXPECT_EQ(alarm.state(), AlarmState::Armed);
}

// The target uses colons and the label adds one leading blank. targetSeconds is 13*3600 + 8*60 +
// 20 = 47,300.
TEST_F(NoticeAlarmTest, ArmingShowsTheTargetWithALeadingBlank) {
    ASSERT_EQ(alarm.enter("13.08.20", now()), TimeEntryOutcome::Armed);
    EXPECT_EQ(alarm.state(), AlarmState::Armed);
    EXPECT_EQ(alarm.target(), "13:08:20");
    EXPECT_EQ(alarm.targetLabel(), " 13:08:20");
    EXPECT_EQ(alarm.targetSeconds(), 13 * 3600 + 8 * 60 + 20);
    EXPECT_TRUE(alarm.timeBoxEnabled());
}

// At 13:08:20.999 the same second already counts as passed, so only 13:08:21 or later arms. The
// comparison is in whole seconds of today, which is why "9" is also refused.
TEST_F(NoticeAlarmTest, OnlyALaterSecondOfTodayArms) {
    clock.set({2024, 5, 1}, hms(13, 8, 20) + 999);
    EXPECT_EQ(alarm.enter("13.08.20", now()), TimeEntryOutcome::AlreadyPassed);
    EXPECT_EQ(alarm.enter("9", now()), TimeEntryOutcome::AlreadyPassed);
    EXPECT_EQ(alarm.state(), AlarmState::Idle);
    EXPECT_EQ(alarm.enter("13.08.21", now()), TimeEntryOutcome::Armed);
}

// A set return flag is consumed by the focus without disarming. A later refused entry still
// disarms and blanks the label.
TEST_F(NoticeAlarmTest, RefusedEntryDisarmsAnAlarmKeptByTheReturnFlag) {
    ASSERT_EQ(alarm.enter("14", now()), TimeEntryOutcome::Armed);
    bool returnFlag = true;
    alarm.timeBoxFocused(returnFlag);
    EXPECT_FALSE(returnFlag);
    EXPECT_EQ(alarm.state(), AlarmState::Armed);
    EXPECT_EQ(alarm.enter("12", now()), TimeEntryOutcome::AlreadyPassed);
    EXPECT_EQ(alarm.state(), AlarmState::Idle);
    EXPECT_EQ(alarm.targetLabel(), "");
}

// Without the return flag, focusing the box disarms and empties the target, so 14:00 passes
// silently.
TEST_F(NoticeAlarmTest, FocusOnTheTimeBoxDisarms) {
    ASSERT_EQ(alarm.enter("14", now()), TimeEntryOutcome::Armed);
    bool returnFlag = false;
    alarm.timeBoxFocused(returnFlag);
    EXPECT_EQ(alarm.state(), AlarmState::Idle);
    EXPECT_EQ(alarm.target(), "");
    EXPECT_EQ(alarm.targetSeconds(), 0);
    EXPECT_EQ(alarm.targetLabel(), "");
    clock.set({2024, 5, 1}, hms(14, 0, 0));
    EXPECT_FALSE(alarm.checkDue(now()));
}

// The alarm is not due at 13:00:04.900 and becomes due at exactly 13:00:05.000. While ringing,
// checkDue keeps returning true and the time box stays disabled.
TEST_F(NoticeAlarmTest, RingsFromItsSecondUntilStopped) {
    ASSERT_EQ(alarm.enter("13.00.05", now()), TimeEntryOutcome::Armed);
    clock.set({2024, 5, 1}, hms(13, 0, 4) + 900);
    EXPECT_FALSE(alarm.checkDue(now()));
    EXPECT_EQ(alarm.state(), AlarmState::Armed);
    clock.advance(100);
    EXPECT_TRUE(alarm.checkDue(now()));
    EXPECT_EQ(alarm.state(), AlarmState::Ringing);
    EXPECT_FALSE(alarm.timeBoxEnabled());
    clock.advance(100);
    EXPECT_TRUE(alarm.checkDue(now())) << "the check keeps finding a ringing alarm due";

    // stop empties the target but keeps the label, and the box stays disabled until clear.
    alarm.stop();
    EXPECT_EQ(alarm.state(), AlarmState::Stopped);
    EXPECT_EQ(alarm.target(), "");
    EXPECT_EQ(alarm.targetLabel(), " 13:00:05");
    EXPECT_FALSE(alarm.timeBoxEnabled());
    EXPECT_FALSE(alarm.checkDue(now()));

    alarm.clear();
    EXPECT_EQ(alarm.state(), AlarmState::Idle);
    EXPECT_EQ(alarm.targetLabel(), "");
    EXPECT_TRUE(alarm.timeBoxEnabled());
}

TEST_F(NoticeAlarmTest, AStoppedAndClearedAlarmRingsAgainWhenSetAgain) {
    ASSERT_EQ(alarm.enter("13.00.01", now()), TimeEntryOutcome::Armed);
    clock.advance(1000);
    ASSERT_TRUE(alarm.checkDue(now()));
    alarm.stop();
    alarm.clear();
    ASSERT_EQ(alarm.enter("13.00.03", now()), TimeEntryOutcome::Armed);
    clock.advance(2000);
    EXPECT_TRUE(alarm.checkDue(now()));
    EXPECT_EQ(alarm.state(), AlarmState::Ringing);
}

// stop on an idle alarm does nothing. On an armed one it goes straight to Stopped, keeps the
// label, and never rings at 14:00.
TEST_F(NoticeAlarmTest, StopCancelsAnArmedAlarmAndIgnoresAnIdleOne) {
    alarm.stop();
    EXPECT_EQ(alarm.state(), AlarmState::Idle);
    ASSERT_EQ(alarm.enter("14", now()), TimeEntryOutcome::Armed);
    alarm.stop();
    EXPECT_EQ(alarm.state(), AlarmState::Stopped);
    EXPECT_EQ(alarm.targetLabel(), " 14:00:00");
    clock.set({2024, 5, 1}, hms(14, 0, 0));
    EXPECT_FALSE(alarm.checkDue(now()));
}

// The check at 00:00:00.050 on the next day still finds the 23:59:59 alarm due, so due-ness is not
// a plain comparison of today's seconds.
TEST_F(NoticeAlarmTest, ACheckThatFallsJustAfterMidnightStillRings) {
    clock.set({2024, 5, 1}, hms(23, 59, 0));
    ASSERT_EQ(alarm.enter("23.59.59", now()), TimeEntryOutcome::Armed);
    clock.set({2024, 5, 1}, hms(23, 59, 58) + 950);
    EXPECT_FALSE(alarm.checkDue(now()));
    clock.set({2024, 5, 2}, hms(0, 0, 0) + 50);
    EXPECT_TRUE(alarm.checkDue(now()));
}

} // namespace
} // namespace vizadivu
