#include "shell/settings_record.h"

namespace vizadivu {
namespace {

constexpr std::size_t kFieldCount = 7;
// Room left below the window for the task bar.
constexpr double kTaskBarClearance = 600;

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
    if (!left || !top || !layout) {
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
