#pragma once

#include "common/ports/clock_port.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vizadivu {

// The three span entries as typed: hours, minutes, seconds.
struct CountdownSpan {
    std::string hours;
    std::string minutes;
    std::string seconds;
};

// The entries of a span, in the order they stand in the window.
enum class SpanEntry { Hours, Minutes, Seconds };

// The first entry that holds no number as people type numbers (see common/pasted_number.h),
// such as "abc" or "12a"; nothing when all three can be read. An empty entry counts as 0.
std::optional<SpanEntry> unreadableSpanEntry(const CountdownSpan& span);

// The countdown: a span typed by the user turned into a target date and time, the remaining
// time until then, and the due check. Times are counted as localSeconds, so a countdown
// that ends after midnight, or days later, shows its true remaining time.
class Countdown {
  public:
    // Reads the entries as whole numbers (rounded half away from zero; empty entries count
    // as 0) and sets the target. Starting again while counting starts a new countdown. An
    // entry that is no number starts nothing: false, and the countdown stays as it was.
    bool start(const CountdownSpan& span, const LocalDateTime& now);
    // "停止", or the ring loop has run out: the target goes, the shown times stay.
    void stop();
    // "クリア": everything back to its initial value.
    void clear();

    bool running() const { return running_; }
    bool hasTarget() const { return targetAt_.has_value(); }
    // True on every check from the target second on, while the target is set.
    bool isDue(const LocalDateTime& now) const;
    // The remaining time "hh:mm:ss" (hours may exceed 23), "00:00:00" once the target has
    // passed; nothing while not running.
    std::optional<std::string> remainingText(const LocalDateTime& now) const;

    // The texts of the start and target frames; empty before a start and after a clear.
    const std::string& startTimeText() const { return startTimeText_; }
    const std::string& startDateText() const { return startDateText_; }
    const std::string& targetTimeText() const { return targetTimeText_; }
    const std::string& targetDateText() const { return targetDateText_; }
    // The target as a local date and time, while it is set.
    std::optional<LocalDateTime> target() const;

  private:
    bool running_ = false;
    std::optional<std::int64_t> targetAt_;
    std::string startTimeText_;
    std::string startDateText_;
    std::string targetTimeText_;
    std::string targetDateText_;
};

} // namespace vizadivu
