#pragma once

#include "common/ports/clock_port.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vizadivu {

// What the user sees of one alarm: idle (nothing set), armed (waiting for its time),
// ringing, stopped (rung out or stopped; its time stays shown until it is cleared).
enum class AlarmState { Idle, Armed, Ringing, Stopped };

// What Enter in the time box leads to.
enum class TimeEntryOutcome {
    FocusMemo,     // the alarm is set and the box is empty: move on to the memo
    Beep,          // nothing typed and nothing set
    Armed,         // a later time of today was entered
    AlreadyPassed, // the time is not later than now
    NotATime,      // the text is no time of day
};

// One notice alarm for a time of the current day.
class NoticeAlarm {
  public:
    AlarmState state() const { return state_; }
    // "hh:mm:ss" while armed or ringing, empty otherwise.
    const std::string& target() const { return target_; }
    int targetSeconds() const { return targetSeconds_; }
    // " hh:mm:ss" from arming until the alarm is cleared or disarmed.
    const std::string& targetLabel() const { return targetLabel_; }
    // The time box takes input only while the alarm is idle or armed.
    bool timeBoxEnabled() const {
        return state_ == AlarmState::Idle || state_ == AlarmState::Armed;
    }

    // Enter in the time box holding `boxText`.
    TimeEntryOutcome enter(std::string_view boxText, const LocalDateTime& now);
    // The time box gained the focus. After the large clock (return flag set) the first focus
    // only takes the flag back; otherwise an armed alarm is disarmed so it can be retyped.
    void timeBoxFocused(bool& returnFlag);
    // True while the alarm's time has come and it has not been stopped or cleared; the
    // first such check turns an armed alarm into a ringing one.
    bool checkDue(const LocalDateTime& now);
    // Stops a ringing (or still armed) alarm: its time stays shown and the time box stays
    // locked until the alarm is cleared.
    void stop();
    // Back to idle from any state.
    void clear();

  private:
    void disarm();

    AlarmState state_ = AlarmState::Idle;
    std::string target_;
    int targetSeconds_ = 0;
    std::string targetLabel_;
    // The target as localSeconds, so an alarm whose check falls just after midnight still
    // rings.
    std::int64_t dueAt_ = 0;
};

} // namespace vizadivu
