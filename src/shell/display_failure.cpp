/*
 * Gathers Qt's messages while it looks for a platform. Each message that is not a give-up is kept
 * as a reason. A give-up closes the reasons kept so far into one entry of platform and reasons,
 * and report lists these entries under its heading.
 */
#include "shell/display_failure.h"

#include <optional>

namespace vizadivu {
namespace {

// 'Could not load the Qt platform plugin "xcb" in "" even though it was found.' → "xcb".
std::optional<std::string> platformGivenUp(const std::string& message) {
    const std::string marker = "the Qt platform plugin \"";
    const std::size_t at = message.find(marker);
    // Both the leading "Could not " and the quoted plugin name are needed; a message lacking
    // either is an ordinary reason.
    if (at == std::string::npos || message.rfind("Could not ", 0) != 0) {
        return std::nullopt;
    }
    const std::size_t start = at + marker.size();
    const std::size_t end = message.find('"', start);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    return message.substr(start, end - start);
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \n\t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \n\t") - first + 1);
}

bool isSet(const char* variable) {
    return variable && *variable;
}

} // namespace

bool DisplayFailure::heard(const std::string& message) {
    const std::optional<std::string> platform = platformGivenUp(message);
    if (!platform) {
        if (const std::string reason = trimmed(message); !reason.empty()) {
            reasons_.push_back(reason);
        }
        return false;
    }
    std::string why;
    for (const std::string& reason : reasons_) {
        why += (why.empty() ? "" : "; ") + reason;
    }
    // Reasons are joined with "; ". When none were kept, the give-up message itself, trimmed, is
    // the reason.
    tried_.emplace_back(*platform, why.empty() ? trimmed(message) : why);
    // Cleared so the next platform's reasons start empty.
    reasons_.clear();
    return true;
}

std::string DisplayFailure::report(const char* display, const char* waylandDisplay) const {
    std::string text = "画面に接続できません / cannot connect to a display";
    // The hint is added only when both variables are unset or empty.
    if (!isSet(display) && !isSet(waylandDisplay)) {
        text += " (DISPLAY も WAYLAND_DISPLAY も設定されていません / neither DISPLAY nor "
                "WAYLAND_DISPLAY is set)";
    }
    text += "\n";
    for (const auto& [platform, reason] : tried_) {
        text += "  " + platform + ": " + reason + "\n";
    }
    return text;
}

} // namespace vizadivu
