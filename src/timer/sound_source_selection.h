#pragma once

#include <optional>
#include <string>

namespace vizadivu {

// The sound-source window's editing state. It outlives the window for the whole run, so
// reopening the window keeps the selected number, pending name and pending file.
struct SoundSourceSelection {
    double number = 0; // 0 = none selected
    std::optional<std::string> name;
    std::optional<std::string> file; // full path; empty = beep only

    bool hasNumber() const { return number != 0; }
};

} // namespace vizadivu
