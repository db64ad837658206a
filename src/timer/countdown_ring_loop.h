#pragma once

#include "common/civil_date.h"
#include "common/ports/clock_port.h"
#include "common/ports/sound_port.h"
#include "timer/ring_tick.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vizadivu {

// The countdown's sound option (Option1 to Option3).
enum class CountdownSound { Ring = 0, Bell = 1, Beep = 2 };

// The WAV file of a sound option in the application folder; nothing for the beep.
std::optional<std::string> countdownSoundFile(const std::filesystem::path& folder,
                                              CountdownSound sound);
// Plays the option's file once, or beeps (the "★" samples).
void playCountdownSample(SoundPort& sound, const std::filesystem::path& folder,
                         CountdownSound option);

// The countdown's ring loop: every 300 ms it blinks and plays the chosen sound, for as
// many whole seconds as the countdown duration counted from the target second. Seconds
// are counted across midnight.
class CountdownRingLoop {
  public:
    static constexpr int kTickMs = 300;

    CountdownRingLoop(const ClockPort& clock, SoundPort& sound, std::filesystem::path folder)
        : clock_(clock), sound_(sound), folder_(std::move(folder)) {}

    // Starts ringing for a countdown that ends on targetDate at this time of day. While
    // running for the same target it changes nothing.
    void start(const CivilDate& targetDate, int targetSecondsSinceMidnight);
    void halt() { running_ = false; }

    bool isRunning() const { return running_; }
    int tickIntervalMs() const { return kTickMs; }
    int blinkPhase() const { return blinkPhase_; }

    // One tick. Ended means the duration is over: the owner clears the target time and
    // marks the countdown as not running.
    RingTick tick(double durationSeconds, CountdownSound sound);

  private:
    const ClockPort& clock_;
    SoundPort& sound_;
    std::filesystem::path folder_;
    bool running_ = false;
    int blinkPhase_ = 0;
    std::int64_t targetSecond_ = 0; // whole seconds since 0001/01/01 00:00:00 local time
};

} // namespace vizadivu
