/*
 * Chooses and plays the countdown's sound and runs its ring loop. start fixes the target as a
 * localSeconds count, and each tick compares the clock with that count. The loop rings and flips
 * the blink phase until the duration is used up, then stops itself.
 */
#include "timer/countdown_ring_loop.h"

#include "common/local_seconds.h"

namespace vizadivu {

std::optional<std::string> countdownSoundFile(const std::filesystem::path& folder,
                                              CountdownSound sound) {
    switch (sound) {
    case CountdownSound::Ring:
        return (folder / "RING.WAV").string();
    case CountdownSound::Bell:
        return (folder / "1min07A.WAV").string();
    case CountdownSound::Beep:
        break;
    }
    return std::nullopt;
}

void playCountdownSample(SoundPort& sound, const std::filesystem::path& folder,
                         CountdownSound option) {
    if (const std::optional<std::string> file = countdownSoundFile(folder, option)) {
        sound.playFile(*file);
    } else {
        sound.beep();
    }
}

void CountdownRingLoop::start(const CivilDate& targetDate, int targetSecondsSinceMidnight) {
    const std::int64_t targetSecond =
        localSeconds({targetDate, std::int64_t{targetSecondsSinceMidnight} * 1000});
    if (running_ && targetSecond == targetSecond_) {
        return;
    }
    running_ = true;
    targetSecond_ = targetSecond;
}

RingTick CountdownRingLoop::tick(double durationSeconds, CountdownSound sound) {
    if (!running_) {
        return {RingOutcome::Idle, blinkPhase_};
    }
    // The clock shows whole seconds, so the seconds over the target are whole too.
    const std::int64_t nowSecond = localSeconds(clock_.now());
    const double over = static_cast<double>(nowSecond - targetSecond_);
    // With a 30-second duration, ticks from the target second up to 29 seconds past ring. At 30
    // seconds past, 31 > 30 ends the loop. A tick before the target also rings.
    if (over + 1 > durationSeconds) {
        running_ = false;
        return {RingOutcome::Ended, blinkPhase_};
    }
    // Idle and Ended return the phase unchanged; only a ringing tick flips it between 0 and 1.
    blinkPhase_ = 1 - blinkPhase_;
    playCountdownSample(sound_, folder_, sound);
    return {RingOutcome::Rang, blinkPhase_};
}

} // namespace vizadivu
