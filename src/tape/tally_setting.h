#pragma once

#include "common/ports/clock_port.h"

#include <filesystem>
#include <string>

namespace vizadivu {

// Whether the adding machine shows its panel "税率別集計", kept across runs in a data file of
// its own: one record holding 1 (shown) or 0.
inline constexpr const char* kTallySettingFile = "ZEIBETU.DAT";

struct StoredTallySetting {
    bool shown = false;
    // For the user when an unreadable file was set aside, else empty.
    std::string notice;
};

// A missing or unreadable file leaves the panel hidden; an unreadable one is set aside first.
StoredTallySetting readTallySetting(const std::filesystem::path& file, const ClockPort& clock);
// False when the file could not be written (the previous one is then untouched).
bool writeTallySetting(const std::filesystem::path& file, bool shown);

} // namespace vizadivu
