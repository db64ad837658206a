#include "common/time_of_day.h"

#include <cstdio>

namespace vizadivu {

std::string formatTimeOfDay(int secondsSinceMidnight) {
    int seconds = secondsSinceMidnight % kSecondsPerDay;
    if (seconds < 0) {
        seconds += kSecondsPerDay;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return buffer;
}

std::optional<int> parseTimeOfDay(std::string_view text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') {
        return std::nullopt;
    }
    int fields[3] = {};
    for (int i = 0; i < 3; ++i) {
        const char high = text[i * 3];
        const char low = text[i * 3 + 1];
        if (high < '0' || high > '9' || low < '0' || low > '9') {
            return std::nullopt;
        }
        fields[i] = (high - '0') * 10 + (low - '0');
    }
    if (fields[0] > 23 || fields[1] > 59 || fields[2] > 59) {
        return std::nullopt;
    }
    return fields[0] * 3600 + fields[1] * 60 + fields[2];
}

} // namespace vizadivu
