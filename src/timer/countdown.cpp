#include "timer/countdown.h"

#include "common/full_width_text.h"
#include "common/leading_number.h"
#include "common/local_seconds.h"
#include "common/time_of_day.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vizadivu {
namespace {

// Entries beyond this are clamped, so that no typed number can overflow the arithmetic.
constexpr double kLargestEntry = 1e9;

// An entry as a whole number: rounded half away from zero, like the "00" picture does.
std::int64_t readWholeEntry(const std::string& text) {
    const double value = std::round(readLeadingNumber(foldFullWidth(text)));
    return static_cast<std::int64_t>(std::clamp(value, -kLargestEntry, kLargestEntry));
}

std::string twoDigits(std::int64_t value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

} // namespace

void Countdown::start(const CountdownSpan& span, const LocalDateTime& now) {
    const std::int64_t spanSeconds = readWholeEntry(span.hours) * 3600 +
                                     readWholeEntry(span.minutes) * 60 +
                                     readWholeEntry(span.seconds);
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
    const std::int64_t remaining = *targetAt_ - localSeconds(now);
    if (remaining < 0) {
        return std::to_string(remaining);
    }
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
