/*
 * Turns the text of a notice alarm's time box into seconds since midnight. The text is folded,
 * trimmed of spaces and tabs, and split at every '.' or ':'. Each part is then read against its
 * own limit and scaled.
 */
#include "timer/alarm_time_entry.h"

#include "common/full_width_text.h"

#include <string>
#include <vector>

namespace vizadivu {
namespace {

std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::optional<int> readPart(std::string_view part, int limit) {
    // Only one or two digits are accepted: 7 and 07 pass, 007 does not.
    if (part.empty() || part.size() > 2) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value > limit) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int> readAlarmTime(std::string_view text) {
    const std::string folded = foldFullWidth(text);
    const std::string_view time = trimBlanks(folded);
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    // The loop runs up to i == size to close the last part, so n separators give n + 1 parts.
    // Blank text gives one empty part, which readPart rejects.
    for (std::size_t i = 0; i <= time.size(); ++i) {
        if (i == time.size() || time[i] == '.' || time[i] == ':') {
            parts.push_back(time.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    if (parts.size() > 3) {
        return std::nullopt;
    }
    static constexpr int kLimits[] = {23, 59, 59};
    static constexpr int kScales[] = {3600, 60, 1};
    int seconds = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto value = readPart(parts[i], kLimits[i]);
        if (!value) {
            return std::nullopt;
        }
        // For 13.08.20 this adds 13 × 3600 + 8 × 60 + 20 = 47300.
        seconds += *value * kScales[i];
    }
    return seconds;
}

} // namespace vizadivu
