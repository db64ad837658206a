#include "common/unreadable_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace vizadivu {
namespace {

std::string twoDigits(std::int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string timeStamp(const LocalDateTime& now) {
    const std::int64_t seconds = now.millisecondsSinceMidnight / 1000;
    return std::to_string(now.date.year) + twoDigits(now.date.month) + twoDigits(now.date.day) +
           "-" + twoDigits(seconds / 3600) + twoDigits(seconds / 60 % 60) + twoDigits(seconds % 60);
}

// Renames without replacing anything already at `to`.
bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without the flag: check first, then rename.
    std::error_code error;
    return !std::filesystem::exists(std::filesystem::symlink_status(to, error)) &&
           std::rename(from.c_str(), to.c_str()) == 0;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               const LocalDateTime& now) {
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(file, error))) {
        return std::nullopt;
    }
    const std::filesystem::path base = unreadableName(file, now);
    for (int attempt = 1; attempt <= 100; ++attempt) {
        std::filesystem::path target = base;
        if (attempt > 1) {
            target += "-" + std::to_string(attempt);
        }
        if (renameWithoutReplacing(file, target)) {
            return target;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

std::filesystem::path unreadableName(const std::filesystem::path& file, const LocalDateTime& now) {
    return std::filesystem::path(file).concat(".unreadable-" + timeStamp(now));
}

SetAside setAsideUnreadable(const std::filesystem::path& file, const ClockPort& clock) {
    SetAside result{moveAside(file, clock.now()), {}};
    if (result.keptAs) {
        result.notice = "データファイル「" + file.string() + "」を読み込めませんでした。\n" +
                        "元のファイルは「" + result.keptAs->string() + "」として残しました！";
    }
    return result;
}

DataFileRead readDataFile(const std::filesystem::path& file, const ClockPort& clock,
                          const RecordsCheck& accepts) {
    RecordFileContents contents = readRecordFile(file);
    if (contents.status == ReadStatus::Missing) {
        return {ReadStatus::Missing, {}, {}};
    }
    if (contents.status == ReadStatus::Ok && accepts(contents.records)) {
        return {ReadStatus::Ok, std::move(contents.records), {}};
    }
    return {ReadStatus::Failed, std::move(contents.records),
            setAsideUnreadable(file, clock).notice};
}

} // namespace vizadivu
