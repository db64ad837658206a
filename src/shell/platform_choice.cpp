/*
 * Returns "xcb;wayland" only when DISPLAY is set and not empty and no platform was chosen, neither
 * by a non-empty QT_QPA_PLATFORM nor by a -platform or --platform argument; in every other case it
 * returns nothing.
 */
#include "shell/platform_choice.h"

#include <algorithm>

namespace vizadivu {

std::optional<std::string> preferredPlatform(const std::vector<std::string>& arguments,
                                             const char* qpaPlatform, const char* display) {
    const bool chosen =
        (qpaPlatform && *qpaPlatform) ||
        std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
            return argument == "-platform" || argument == "--platform";
        });
    if (chosen || !display || !*display) {
        return std::nullopt;
    }
    return "xcb;wayland";
}

} // namespace vizadivu
