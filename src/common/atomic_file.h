#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vizadivu {

// Writes bytes to a temporary file beside path, flushes it to disk, then renames it over
// path, so a crash or a full disk never leaves a half-written file. False on failure.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

enum class FileReadError { Missing, Failed };

struct FileBytes {
    std::optional<std::string> bytes;
    FileReadError error = FileReadError::Failed;
};

// Reads a whole file; tells a missing file apart from other failures.
FileBytes readWholeFile(const std::filesystem::path& path);

} // namespace vizadivu
