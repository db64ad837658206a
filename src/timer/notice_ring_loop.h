#pragma once

#include "common/ports/clock_port.h"
#include "common/ports/sound_port.h"
#include "timer/ring_tick.h"
#include "timer/sound_table.h"

#include <cstdint>

namespace vizadivu {

// The ring loop of one notice alarm: while running, each tick blinks and plays the
// alarm's sound entry (or beeps, then ticks every 800 ms) until the notice-alarm duration
// has passed since the alarm became due. Elapsed time is counted across midnight.
//
// The owner drives it with an interval timer of `tickIntervalMs()` (read it again after
// every tick) and halts it whenever the alarm's target is emptied (stop, clear, all clear).
class NoticeRingLoop {
  public:
    static constexpr int kTickMs = 100;
    static constexpr int kBeepOnlyTickMs = 800;

    NoticeRingLoop(const ClockPort& clock, SoundPort& sound) : clock_(clock), sound_(sound) {}

    // Starts ringing, at a 100 ms tick, for an alarm due at this time of day (its latest
    // occurrence not after now). While running for the same target it changes nothing;
    // a different target moves the due moment and keeps the tick.
    void start(int targetSecondsSinceMidnight);
    // Stops ticking; the tick interval is kept (an alarm's stop).
    void halt() { running_ = false; }
    // Stops ticking and sets the tick back to 100 ms (an alarm's clear).
    void reset();

    bool isRunning() const { return running_; }
    int tickIntervalMs() const { return tickMs_; }
    int blinkPhase() const { return blinkPhase_; }

    // One tick with the window's working copy of the duration and the alarm's sound entry.
    RingTick tick(double durationSeconds, const SoundEntry& entry);

  private:
    const ClockPort& clock_;
    SoundPort& sound_;
    bool running_ = false;
    int tickMs_ = kTickMs;
    int blinkPhase_ = 0;
    int targetSeconds_ = 0;
    std::int64_t dueMs_ = 0; // milliseconds since 0001/01/01 00:00:00 local time
};

} // namespace vizadivu
