#pragma once

#include "timer/alarm_durations.h"
#include "timer/sound_source_selection.h"
#include "timer/sound_table.h"

namespace vizadivu {

// The timer suite's values that outlive its windows for one program run.
struct TimerSharedState {
    SoundTable soundTable;
    AlarmDurations durations;
    SoundSourceSelection soundSelection;
    // The return flag: the large clock returns to the notice alarms (true) or to the menu;
    // while true, the next focus on an alarm's time box does not clear that alarm.
    bool returnFlag = false;

    // The window that the large clock's "閉じる" shows.
    const char* largeClockReturnWindow() const { return returnFlag ? "TM1" : "MENU"; }
};

} // namespace vizadivu
