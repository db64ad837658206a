#pragma once

#include "common/record_file.h"

#include <filesystem>

namespace vizadivu {

// The business-day window's check box "年末年始（12/29〜1/3）を休みにする", kept across runs in a
// data file of its own: one record holding 1 (on) or 0 (off).
inline constexpr const char* kYearEndSettingFile = "EIGYOBI.DAT";

struct StoredYearEnd {
    bool yearEndOff = false;
    // Failed when the file exists but is no such record: it is then left as it is.
    ReadStatus status = ReadStatus::Missing;
};

StoredYearEnd readYearEndSetting(const std::filesystem::path& file);
// False when the file could not be written (the previous one is then untouched).
bool writeYearEndSetting(const std::filesystem::path& file, bool yearEndOff);

} // namespace vizadivu
