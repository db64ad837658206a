/*
 * Runs one notice alarm's state machine. Enter arms it for a later time of today, checkDue turns
 * an armed alarm into a ringing one once its time has come, and stop or clear end it. disarm only
 * touches an armed alarm, so a ringing or stopped alarm keeps its state.
 */
#include "timer/notice_alarm.h"

#include "common/local_seconds.h"
#include "common/time_of_day.h"
#include "timer/alarm_time_entry.h"

namespace vizadivu {

TimeEntryOutcome NoticeAlarm::enter(std::string_view boxText, const LocalDateTime& now) {
    // An empty box never changes the state: an armed alarm moves on to the memo, and any other
    // state just beeps.
    if (boxText.empty()) {
        return state_ == AlarmState::Armed ? TimeEntryOutcome::FocusMemo : TimeEntryOutcome::Beep;
    }
    if (!timeBoxEnabled()) {
        return TimeEntryOutcome::Beep;
    }
    const auto seconds = readAlarmTime(boxText);
    if (!seconds) {
        disarm();
        return TimeEntryOutcome::NotATime;
    }
    const std::int64_t nowSeconds = localSeconds(now);
    // today is the current local midnight. With now at 86400*N + 45000 and an entry of 50000
    // seconds, dueAt_ becomes 86400*N + 50000; an entry of 45000 or earlier counts as already
    // passed.
    const std::int64_t today = nowSeconds - nowSeconds % kSecondsPerDay;
    if (today + *seconds <= nowSeconds) {
        disarm();
        return TimeEntryOutcome::AlreadyPassed;
    }
    state_ = AlarmState::Armed;
    targetSeconds_ = *seconds;
    target_ = formatTimeOfDay(*seconds);
    targetLabel_ = " " + target_;
    dueAt_ = today + *seconds;
    return TimeEntryOutcome::Armed;
}

void NoticeAlarm::timeBoxFocused(bool& returnFlag) {
    if (returnFlag) {
        returnFlag = false;
        return;
    }
    disarm();
}

bool NoticeAlarm::checkDue(const LocalDateTime& now) {
    if (state_ != AlarmState::Armed && state_ != AlarmState::Ringing) {
        return false;
    }
    if (localSeconds(now) < dueAt_) {
        return false;
    }
    state_ = AlarmState::Ringing;
    return true;
}

void NoticeAlarm::stop() {
    // Stopping an alarm that has not rung yet cancels it the same way, rather than leaving
    // its time shown on an alarm that would never ring.
    if (state_ != AlarmState::Ringing && state_ != AlarmState::Armed) {
        return;
    }
    state_ = AlarmState::Stopped;
    target_.clear();
}

void NoticeAlarm::clear() {
    *this = NoticeAlarm{};
}

void NoticeAlarm::disarm() {
    if (state_ == AlarmState::Armed) {
        clear();
    }
}

} // namespace vizadivu
