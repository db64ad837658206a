#pragma once

namespace vizadivu {

// What one tick of a ring loop did.
enum class RingOutcome {
    Idle,  // the loop was not running
    Rang,  // a sound was requested or the beep sounded; the blink phase toggled
    Ended, // the duration ran out: the loop halted itself, the owner now stops the alarm
};

struct RingTick {
    RingOutcome outcome = RingOutcome::Idle;
    // The blink phase after the tick: 1 = indicator white, 0 = indicator red.
    int blinkPhase = 0;
};

} // namespace vizadivu
