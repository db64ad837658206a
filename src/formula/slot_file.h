#pragma once

#include "common/ports/clock_port.h"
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

// The first 26 values of the records, one entry each, whatever lines they stand on. Ok only
// when there are 26 and each is a quoted text that begins with its slot's head ("A: " to
// "Z: "), as our save writes them: any other file would fill the slots with junk. Failed
// holds the good entries before the first bad or missing one.
SlotFileContents slotEntries(const std::vector<Record>& records);

// Reads a formula file the user chose.
SlotFileContents readSlotFile(const std::filesystem::path& path);

struct SlotFileLoad {
    SlotFileContents contents;
    std::string notice; // for the user when an unreadable file was set aside
};

// Reads DATT.DAT: a file that is there but is not exactly a slot file (also one with
// anything after its 26 entries) is set aside (see common/unreadable_file.h); Failed then
// holds the good entries before the damage.
SlotFileLoad loadSlotFile(const std::filesystem::path& path, const ClockPort& clock);

// Writes the 26 entries, each quoted on a line of its own. False when it failed.
bool writeSlotFile(const std::filesystem::path& path, const SlotTable& slots);

} // namespace vizadivu
