#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vizadivu {

// Writes bytes to a temporary file beside path, flushes it to disk, renames it over path
// and syncs the folder, so a crash, a power cut or a full disk never leaves a half-written
// or lost file. A symbolic link stays a link (its target is replaced); the replaced file's
// permissions are kept. A file that its owner made read-only or that belongs to another user
// is not replaced. False on failure, and no temporary file is left.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files of saves that a killed run left in folder: only names of
// writeFileAtomically's own pattern whose process is gone.
void removeStaleTemporaryFiles(const std::filesystem::path& folder);

// A file size limit (ulimit -f) then makes a write fail instead of ending the process.
void ignoreFileSizeLimitSignal();

enum class FileReadError { Missing, Failed };

struct FileBytes {
    std::optional<std::string> bytes;
    FileReadError error = FileReadError::Failed;
};

// Reads a whole file; tells a missing file apart from other failures.
FileBytes readWholeFile(const std::filesystem::path& path);

} // namespace vizadivu
