#pragma once

#include "common/ports/clock_port.h"
#include "common/record_file.h"

#include <filesystem>
#include <string>

namespace vizadivu {

// The business-day window's check box "年末年始（12/29〜1/3）を休みにする", kept across runs in a
// data file of its own: one record holding 1 (on) or 0 (off).
inline constexpr const char* kYearEndSettingFile = "EIGYOBI.DAT";

struct StoredYearEnd {
    bool yearEndOff = false;
    // Failed when the file existed but was no such record: it has then been set aside.
    ReadStatus status = ReadStatus::Missing;
    // For the user when the file was set aside, else empty.
    std::string notice;
};

// A missing or unreadable file leaves the rule off; an unreadable one is set aside first.
StoredYearEnd readYearEndSetting(const std::filesystem::path& file, const ClockPort& clock);
// False when the file could not be written (the previous one is then untouched).
bool writeYearEndSetting(const std::filesystem::path& file, bool yearEndOff);

} // namespace vizadivu
