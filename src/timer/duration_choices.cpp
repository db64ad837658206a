/*
 * Maps stored durations to entries of the duration choice lists and to the texts shown for them.
 */
#include "timer/duration_choices.h"

#include "common/record_file.h"

namespace vizadivu {
namespace {

template <typename Choices>
std::optional<std::size_t> matchingChoice(const Choices& choices, double seconds) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Durations are compared exactly, so a duration with no identical entry matches nothing.
        if (choices[i].seconds == seconds) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> checkedNoticeChoice(double seconds) {
    // A stored 0 is looked up as 10 seconds here, and as 5 for the countdown.
    return matchingChoice(kNoticeDurationChoices, seconds == 0 ? 10 : seconds);
}

std::optional<std::size_t> checkedCountdownChoice(double seconds) {
    return matchingChoice(kCountdownDurationChoices, seconds == 0 ? 5 : seconds);
}

std::string noticeDurationText(double seconds) {
    const std::optional<std::size_t> choice = matchingChoice(kNoticeDurationChoices, seconds);
    // A duration that matches no choice gives empty text.
    return choice ? kNoticeDurationChoices[*choice].shownText : "";
}

std::string countdownDurationText(double seconds) {
    // The same plain digits as the number in TONESPAN.DAT.
    return Field::number(seconds).text() + "秒間";
}

} // namespace vizadivu
