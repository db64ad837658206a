#pragma once

#include "common/record_file.h"
#include "formula/slot_table.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vizadivu {

// A slot file (DATT.DAT, or a formula file the user chose) as read: 26 entries when the
// status is Ok, the entries it held before the failure otherwise.
struct SlotFileContents {
    ReadStatus status = ReadStatus::Failed;
    std::vector<std::string> entries;
};

// Reads the first 26 values of the file, one entry each, whatever lines they stand on.
// A file with fewer values has Failed.
SlotFileContents readSlotFile(const std::filesystem::path& path);

// Writes the 26 entries, each quoted on a line of its own. False when it failed.
bool writeSlotFile(const std::filesystem::path& path, const SlotTable& slots);

} // namespace vizadivu
