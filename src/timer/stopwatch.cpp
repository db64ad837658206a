/*
 * Keeps the seconds of earlier runs plus the start of the current run, both in localSeconds, and
 * derives the elapsed time from each clock reading passed in; no timer runs inside.
 */
#include "timer/stopwatch.h"

#include "common/local_seconds.h"
#include "common/time_of_day.h"

namespace vizadivu {

void Stopwatch::start(const LocalDateTime& now) {
    accumulated_ = 0;
    runStart_ = localSeconds(now);
    state_ = StopwatchState::Running;
}

bool Stopwatch::pause(const LocalDateTime& now) {
    if (state_ != StopwatchState::Running) {
        return false;
    }
    // Read while still Running, so the current run is folded into accumulated_.
    accumulated_ = elapsedSeconds(now);
    state_ = StopwatchState::Paused;
    return true;
}

bool Stopwatch::resume(const LocalDateTime& now) {
    if (state_ == StopwatchState::Running) {
        return false;
    }
    runStart_ = localSeconds(now);
    state_ = StopwatchState::Running;
    return true;
}

void Stopwatch::clear() {
    *this = Stopwatch{};
}

std::int64_t Stopwatch::elapsedSeconds(const LocalDateTime& now) const {
    if (state_ != StopwatchState::Running) {
        return accumulated_;
    }
    return accumulated_ + localSeconds(now) - runStart_;
}

std::optional<std::string> Stopwatch::elapsedText(const LocalDateTime& now) const {
    if (state_ == StopwatchState::Cleared) {
        return std::nullopt;
    }
    // Example: 90061 seconds elapsed, modulo 86400, leaves 3661, shown as 01:01:01.
    return formatTimeOfDay(static_cast<int>(elapsedSeconds(now) % kSecondsPerDay));
}

} // namespace vizadivu
