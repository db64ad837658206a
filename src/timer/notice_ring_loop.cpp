/*
 * Times one alarm's ringing in milliseconds counted from a fixed epoch, so the time elapsed since
 * the alarm became due stays correct when ringing spans midnight.
 */
#include "timer/notice_ring_loop.h"

#include "common/local_seconds.h"
#include "common/time_of_day.h"

namespace vizadivu {
namespace {

// Milliseconds since 0001/01/01 00:00:00 local time, counting on across midnight.
std::int64_t localMilliseconds(const LocalDateTime& moment) {
    return localSeconds(moment) * 1000 + moment.millisecondsSinceMidnight % 1000;
}

} // namespace

void NoticeRingLoop::start(int targetSecondsSinceMidnight) {
    if (running_ && targetSecondsSinceMidnight == targetSeconds_) {
        return;
    }
    if (!running_) {
        tickMs_ = kTickMs;
    }
    running_ = true;
    targetSeconds_ = targetSecondsSinceMidnight;
    const LocalDateTime now = clock_.now();
    const std::int64_t nowMs = localMilliseconds(now);
    // nowMs minus the milliseconds since midnight gives today's midnight, and adding the target
    // gives today's due moment. Started at 00:00:02 for a target of 23:59:59, that moment lies
    // ahead, so one day is taken off.
    dueMs_ = nowMs - now.millisecondsSinceMidnight + std::int64_t{targetSeconds_} * 1000;
    if (dueMs_ > nowMs) {
        // Due just before midnight and started just after it.
        dueMs_ -= std::int64_t{kSecondsPerDay} * 1000;
    }
}

void NoticeRingLoop::reset() {
    running_ = false;
    tickMs_ = kTickMs;
}

RingTick NoticeRingLoop::tick(double durationSeconds, const SoundEntry& entry) {
    if (!running_) {
        return {RingOutcome::Idle, blinkPhase_};
    }
    const double elapsed = static_cast<double>(localMilliseconds(clock_.now()) - dueMs_) / 1000.0;
    // Each tick within the duration flips the blink phase and plays the sound. A beep-only entry
    // also slows the tick to 800 ms, and that interval stays until reset.
    if (elapsed > durationSeconds) {
        running_ = false;
        return {RingOutcome::Ended, blinkPhase_};
    }
    blinkPhase_ = 1 - blinkPhase_;
    if (entry.hasFile()) {
        sound_.playFile(*entry.file);
    } else {
        tickMs_ = kBeepOnlyTickMs;
        sound_.beep();
    }
    return {RingOutcome::Rang, blinkPhase_};
}

} // namespace vizadivu
