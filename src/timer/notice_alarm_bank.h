#pragma once

#include "common/ports/clock_port.h"
#include "common/ports/sound_port.h"
#include "timer/alarm_colours.h"
#include "timer/notice_alarm.h"
#include "timer/notice_ring_loop.h"
#include "timer/sound_table.h"

#include <string_view>
#include <vector>

namespace vizadivu {

// What a check tick found.
enum class DueCheck {
    NotDue,
    BecameDue, // the alarm has just started ringing
    Due,       // still ringing: the window comes to the front again
};

// The ten notice alarms of the notice-alarm window, each with its ring loop and colours.
// Alarms are numbered 1 to 10, like their sound entries (other numbers throw
// std::out_of_range).
class NoticeAlarmBank {
  public:
    static constexpr int kAlarmCount = 10;

    NoticeAlarmBank(const ClockPort& clock, SoundPort& sound);

    const NoticeAlarm& alarm(int k) const { return slot(k).alarm; }
    const AlarmColours& colours(int k) const { return slot(k).colours; }
    const NoticeRingLoop& ringLoop(int k) const { return slot(k).ringLoop; }

    // Enter in alarm k's time box.
    TimeEntryOutcome enter(int k, std::string_view boxText);
    void timeBoxFocused(int k, bool& returnFlag);
    // The 100 ms check of alarm k; a due alarm starts its ring loop unless it already runs.
    DueCheck checkTick(int k);
    // One tick of alarm k's ring loop with the duration's working copy and sound entry k.
    // When the duration has run out the alarm is stopped.
    RingOutcome ringTick(int k, double durationSeconds, const SoundEntry& entry);
    // "停止": the ring loop halts, the indicator turns red and the memo light green.
    void stop(int k);
    // "クリア": back to idle, white, ring loop reset.
    void clear(int k);
    // "全クリア".
    void clearAll();
    // True while any alarm waits for its time or rings.
    bool anyArmedOrRinging() const;
    // A click on alarm k's number or sound-name label: plays its sound once; a ringing or
    // stopped alarm is cleared (true).
    bool sampleAndClear(int k, const SoundEntry& entry);
    // A click on alarm k's target label: a ringing or stopped alarm is cleared (true).
    bool clearIfRung(int k);

  private:
    struct Slot {
        NoticeAlarm alarm;
        NoticeRingLoop ringLoop;
        AlarmColours colours;
    };
    Slot& slot(int k);
    const Slot& slot(int k) const;

    const ClockPort& clock_;
    SoundPort& sound_;
    std::vector<Slot> slots_;
};

} // namespace vizadivu
