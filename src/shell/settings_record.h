#pragma once

#include "common/file_stamp.h"
#include "common/ports/clock_port.h"
#include "common/record_file.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vizadivu {

// The main window's settings record of DIZOD.DAT: position in twips, layout, and four
// reserved fields that are written back exactly as read.
struct SettingsRecord {
    double left = 120;
    double top = 120;
    double layout = 0; // 0 small, 1 big; other values leave the designed layout
    Record reserved = {Field::empty(), Field::empty(), Field::empty(), Field::empty()};
    // The file as this record last read or wrote it, and the layout it held then: what a
    // save needs to tell this copy's changes from another copy's.
    std::optional<FileStamp> stamp;
    double storedLayout = 0;
};

// Reads DIZOD.DAT; a missing file is created with the defaults (120,120,0,,,,) and read.
// Nothing when the file could not be read or is not exactly one line of seven fields, lacks
// a needed field or holds a position that is not a finite number within a million twips of
// the origin, or a layout that is not finite.
std::optional<SettingsRecord> loadSettings(const std::filesystem::path& file);

struct SettingsStart {
    std::optional<SettingsRecord> settings; // nothing: start-up stops
    std::string notice;                     // for the user when the file was set aside
};

// The main window's reading at start-up: loadSettings, and a file that is there but could
// not be read is set aside (see common/unreadable_file.h) before any save replaces it.
SettingsStart startSettings(const std::filesystem::path& file, const ClockPort& clock);
// Writes the settings. When another copy of the program saved the file since this record
// read or wrote it, its layout (unless this copy changed the layout since) and its reserved
// fields are kept: only the position and this copy's own changes are added. False when the
// file could not be written, or holds what cannot be read and so must not be replaced
// unseen; the file is then untouched. `settings` becomes what the file now holds.
bool saveSettings(const std::filesystem::path& file, SettingsRecord& settings);

// Window geometry in twips.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The settings with the window's position, kept on the screen and clear of the task bar,
// as "OFF" saves them.
SettingsRecord clampedToScreen(SettingsRecord settings, const TwipsRect& window, double screenWidth,
                               double screenHeight);

// The left edge of a tool window placed at the main window's stored left: moved so that it
// ends 20 twips short of the screen's right edge when it would stand past it.
double toolWindowLeft(double storedLeft, double windowWidth, double screenWidth);

} // namespace vizadivu
