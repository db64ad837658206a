#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vizadivu {

// What the command line asks for before any window or display is needed.
struct CommandLineAnswer {
    // Set when the program ends at once with this status: 0 after --help or --version,
    // 2 after an option or argument it does not know.
    std::optional<int> exitStatus;
    std::string standardOutput;
    std::string standardError;
};

// Reads the program's arguments (the program's name first). --help and --version are
// answered here; Qt's own options (-platform wayland, -style fusion …) pass to Qt.
CommandLineAnswer readCommandLine(const std::vector<std::string>& arguments,
                                  std::string_view version);

} // namespace vizadivu
