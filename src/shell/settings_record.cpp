#include "shell/settings_record.h"

#include "common/unreadable_file.h"

#include <cmath>

namespace vizadivu {
namespace {

constexpr std::size_t kFieldCount = 7;
// Window positions beyond this are no screen's; they would also overflow pixel arithmetic.
constexpr double kPositionLimit = 1e6;
// Room left below the window for the task bar.
constexpr double kTaskBarClearance = 600;

bool isPosition(const std::optional<double>& value) {
    return value && std::isfinite(*value) && std::fabs(*value) <= kPositionLimit;
}

std::optional<SettingsRecord> parse(const RecordFileContents& contents) {
    if (contents.status != ReadStatus::Ok || contents.records.empty()) {
        return std::nullopt;
    }
    Record fields = contents.records.front();
    if (fields.size() < kFieldCount) {
        return std::nullopt;
    }
    const auto left = fields[0].asNumber();
    const auto top = fields[1].asNumber();
    const auto layout = fields[2].asNumber();
    if (!isPosition(left) || !isPosition(top) || !layout || !std::isfinite(*layout)) {
        return std::nullopt;
    }
    SettingsRecord settings{*left, *top, *layout, {}};
    settings.reserved.assign(fields.begin() + 3, fields.begin() + kFieldCount);
    return settings;
}

} // namespace

std::optional<SettingsRecord> loadSettings(const std::filesystem::path& file) {
    RecordFileContents contents = readRecordFile(file);
    if (contents.status == ReadStatus::Missing) {
        if (!saveSettings(file, SettingsRecord{})) {
            return std::nullopt;
        }
        contents = readRecordFile(file);
    }
    return parse(contents);
}

SettingsStart startSettings(const std::filesystem::path& file, const ClockPort& clock) {
    SettingsStart start{loadSettings(file), {}};
    std::error_code error;
    if (!start.settings && std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        start.notice = setAsideUnreadable(file, clock).notice;
    }
    return start;
}

bool saveSettings(const std::filesystem::path& file, const SettingsRecord& settings) {
    Record record = {Field::number(settings.left), Field::number(settings.top),
                     Field::number(settings.layout)};
    record.insert(record.end(), settings.reserved.begin(), settings.reserved.end());
    return writeRecordFile(file, {record});
}

SettingsRecord clampedToScreen(SettingsRecord settings, const TwipsRect& window, double screenWidth,
                               double screenHeight) {
    settings.left = window.left;
    settings.top = window.top;
    if (settings.left < 0) {
        settings.left = 0;
    }
    if (settings.left + window.width > screenWidth) {
        settings.left = screenWidth - window.width;
    }
    if (settings.top < 0) {
        settings.top = 0;
    }
    if (settings.top + window.height > screenHeight) {
        settings.top = screenHeight - window.height - kTaskBarClearance;
    }
    return settings;
}

double toolWindowLeft(double storedLeft, double windowWidth, double screenWidth) {
    if (storedLeft > screenWidth - windowWidth) {
        return screenWidth - windowWidth - 20;
    }
    return storedLeft;
}

} // namespace vizadivu
