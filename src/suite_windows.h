#pragma once

#include "calc/desk_roll.h"
#include "calc/desk_shared_state.h"
#include "tape/tape_memory.h"
#include "timer/timer_shared_state.h"

namespace vizadivu {

class Navigator;

// The tools' values that outlive their windows, kept for the whole run.
struct ToolValues {
    DeskSharedState desk;
    DeskRoll deskRoll;
    TimerSharedState timer;
    TapeMemory tape;
};

// Registers every window of the suite by name, so that no window needs another's header.
void registerSuiteWindows(Navigator& navigator, ToolValues& values);

} // namespace vizadivu
