#include "timer/countdown.h"

#include "common/local_seconds.h"
#include "common/pasted_number.h"
#include "common/time_of_day.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vizadivu {
namespace {

// An entry as a whole number, rounded half away from zero as the "00" picture does; an
// empty entry is 0. The reader's limit of 13 places keeps the arithmetic far from overflow.
std::optional<std::int64_t> readSpanEntry(const std::string& text) {
    if (text.find_first_not_of(" \t") == std::string::npos) {
        return 0;
    }
    const std::optional<double> value = readPastedNumber(text).value;
    if (!value) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(std::round(*value));
}

std::string twoDigits(std::int64_t value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

} // namespace

std::optional<SpanEntry> unreadableSpanEntry(const CountdownSpan& span) {
    if (!readSpanEntry(span.hours)) {
        return SpanEntry::Hours;
    }
    if (!readSpanEntry(span.minutes)) {
        return SpanEntry::Minutes;
    }
    if (!readSpanEntry(span.seconds)) {
        return SpanEntry::Seconds;
    }
    return std::nullopt;
}

bool Countdown::start(const CountdownSpan& span, const LocalDateTime& now) {
    const auto hours = readSpanEntry(span.hours);
    const auto minutes = readSpanEntry(span.minutes);
    const auto seconds = readSpanEntry(span.seconds);
    if (!hours || !minutes || !seconds) {
        return false;
    }
    const std::int64_t spanSeconds = *hours * 3600 + *minutes * 60 + *seconds;
    const std::int64_t startAt = localSeconds(now);
    // A negative total would end before it began; the last representable second bounds the
    // other side.
    const std::int64_t lastSecond =
        localSeconds({kLastSupportedDate, (kSecondsPerDay - 1) * 1000LL});
    const std::int64_t targetAt = std::max(startAt, std::min(startAt + spanSeconds, lastSecond));
    const LocalDateTime target = localDateTimeAt(targetAt);

    running_ = true;
    targetAt_ = targetAt;
    startTimeText_ = formatTimeOfDay(static_cast<int>(startAt % kSecondsPerDay));
    startDateText_ = formatDate(now.date);
    targetTimeText_ = formatTimeOfDay(static_cast<int>(target.millisecondsSinceMidnight / 1000));
    targetDateText_ = formatDate(target.date);
    return true;
}

void Countdown::stop() {
    running_ = false;
    targetAt_.reset();
}

void Countdown::clear() {
    *this = Countdown{};
}

bool Countdown::isDue(const LocalDateTime& now) const {
    return targetAt_ && localSeconds(now) >= *targetAt_;
}

std::optional<std::string> Countdown::remainingText(const LocalDateTime& now) const {
    if (!running_ || !targetAt_) {
        return std::nullopt;
    }
    // While it rings the display rests at zero: a countdown never shows less than nothing.
    const std::int64_t remaining = std::max<std::int64_t>(*targetAt_ - localSeconds(now), 0);
    return twoDigits(remaining / 3600) + ":" + twoDigits(remaining / 60 % 60) + ":" +
           twoDigits(remaining % 60);
}

std::optional<LocalDateTime> Countdown::target() const {
    if (!targetAt_) {
        return std::nullopt;
    }
    return localDateTimeAt(*targetAt_);
}

} // namespace vizadivu
