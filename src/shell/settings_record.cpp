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

// Only a file that is exactly one record of seven fields is understood whole: anything more
// would be lost by the next save.
std::optional<SettingsRecord> parse(const RecordFileContents& contents) {
    if (contents.status != ReadStatus::Ok || contents.records.size() != 1) {
        return std::nullopt;
    }
    const Record& fields = contents.records.front();
    if (fields.size() != kFieldCount) {
        return std::nullopt;
    }
    const auto left = fields[0].asNumber();
    const auto top = fields[1].asNumber();
    const auto layout = fields[2].asNumber();
    if (!isPosition(left) || !isPosition(top) || !layout || !std::isfinite(*layout)) {
        return std::nullopt;
    }
    SettingsRecord settings{*left, *top, *layout, {}, {}, *layout};
    settings.reserved.assign(fields.begin() + 3, fields.end());
    return settings;
}

// The settings as the file holds them now, stamped; nothing when it cannot be read.
std::optional<SettingsRecord> readSettings(const std::filesystem::path& file,
                                           RecordFileContents& contents) {
    const std::optional<FileStamp> stamp = FileStamp::of(file);
    contents = readRecordFile(file);
    std::optional<SettingsRecord> settings = parse(contents);
    if (settings) {
        settings->stamp = stamp;
    }
    return settings;
}

} // namespace

std::optional<SettingsRecord> loadSettings(const std::filesystem::path& file) {
    RecordFileContents contents;
    std::optional<SettingsRecord> settings = readSettings(file, contents);
    if (contents.status == ReadStatus::Missing) {
        SettingsRecord defaults;
        if (!saveSettings(file, defaults)) {
            return std::nullopt;
        }
        settings = readSettings(file, contents);
    }
    return settings;
}

SettingsStart startSettings(const std::filesystem::path& file, const ClockPort& clock) {
    SettingsStart start{loadSettings(file), {}};
    std::error_code error;
    if (!start.settings && std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        start.notice = setAsideUnreadable(file, clock).notice;
    }
    return start;
}

bool saveSettings(const std::filesystem::path& file, SettingsRecord& settings) {
    SettingsRecord saved = settings;
    if (FileStamp::of(file) != settings.stamp) {
        // Another copy of the program saved since: what it stored stays, unless this copy
        // changed the same thing itself.
        RecordFileContents contents;
        const std::optional<SettingsRecord> current = readSettings(file, contents);
        if (contents.status != ReadStatus::Missing && !current) {
            return false;
        }
        if (current) {
            if (settings.layout == settings.storedLayout) {
                saved.layout = current->layout;
            }
            saved.reserved = current->reserved;
        }
    }
    Record record = {Field::number(saved.left), Field::number(saved.top),
                     Field::number(saved.layout)};
    record.insert(record.end(), saved.reserved.begin(), saved.reserved.end());
    if (!writeRecordFile(file, {record})) {
        return false;
    }
    saved.stamp = FileStamp::of(file);
    saved.storedLayout = saved.layout;
    settings = saved;
    return true;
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
