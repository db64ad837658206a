#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vizadivu {

// The Qt platform to start on when the user chose none (no QT_QPA_PLATFORM, no -platform
// argument): X11 whenever an X server is there, XWayland included, because the windows
// place themselves and store their places, which only X11 allows; Wayland when that X server
// does not answer. Nothing = Qt's choice, which is Wayland when a compositor is named.
std::optional<std::string> preferredPlatform(const std::vector<std::string>& arguments,
                                             const char* qpaPlatform, const char* display);

} // namespace vizadivu
