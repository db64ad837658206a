#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace vizadivu {

// One version of a file as the file system tells it apart: an atomic save makes a new
// file (another inode), an edit in place changes the time or the size. Two copies of the
// program on one folder compare stamps to see that the other changed a file.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t size = 0;

    // Nothing when the file is not there (or cannot be looked at).
    static std::optional<FileStamp> of(const std::filesystem::path& path);

    bool operator==(const FileStamp&) const = default;
};

} // namespace vizadivu
