// Feeds arbitrary texts to the notice alarms' time boxes and the countdown's span entries:
// nothing may crash, an accepted alarm time is a time of day, a countdown starts exactly
// when its entries can be read, and its target is never before its start.
#include "common/local_seconds.h"
#include "timer/alarm_time_entry.h"
#include "timer/countdown.h"
#include "timer/notice_alarm.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vizadivu;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto seconds = readAlarmTime(text); seconds && (*seconds < 0 || *seconds >= 86400)) {
        std::abort();
    }
    const LocalDateTime now{{2024, 5, 1}, 43'200'000};
    NoticeAlarm alarm;
    if (alarm.enter(text, now) == TimeEntryOutcome::Armed &&
        (alarm.target().size() != 8 || alarm.targetSeconds() <= 43'200)) {
        std::abort();
    }

    const std::size_t third = size / 3;
    const CountdownSpan span{std::string(text.substr(0, third)),
                             std::string(text.substr(third, third)),
                             std::string(text.substr(2 * third))};
    Countdown countdown;
    const bool started = countdown.start(span, now);
    if (started == unreadableSpanEntry(span).has_value()) {
        std::abort();
    }
    const auto target = countdown.target();
    if (started
            ? !target || localSeconds(*target) < localSeconds(now) || !countdown.remainingText(now)
            : target.has_value()) {
        std::abort();
    }
    return 0;
}
