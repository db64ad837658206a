#pragma once

#include "common/ports/clock_port.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vizadivu {

enum class StopwatchState { Cleared, Running, Paused };

// Elapsed time in whole seconds with start, pause, continue and clear. Clock readings are
// taken as localSeconds, so a run across midnight adds the day instead of going negative.
class Stopwatch {
  public:
    // Always restarts from zero.
    void start(const LocalDateTime& now);
    // Pauses a running stopwatch; false (and nothing changes) in any other state.
    bool pause(const LocalDateTime& now);
    // Continues a paused stopwatch, or runs a cleared one from zero; false (and nothing
    // changes) while it runs.
    bool resume(const LocalDateTime& now);
    void clear();

    StopwatchState state() const { return state_; }
    std::int64_t elapsedSeconds(const LocalDateTime& now) const;
    // The elapsed time as "hh:mm:ss" (hours modulo 24); nothing while cleared.
    std::optional<std::string> elapsedText(const LocalDateTime& now) const;

  private:
    StopwatchState state_ = StopwatchState::Cleared;
    std::int64_t runStart_ = 0;
    std::int64_t accumulated_ = 0;
};

} // namespace vizadivu
