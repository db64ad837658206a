/*
 * preferredPlatform names the platforms to ask Qt for, xcb before wayland, only when no platform
 * was chosen and a display is named; otherwise it returns nothing and Qt decides.
 */
#include "shell/platform_choice.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(PreferredPlatform, X11WhenThereAndTheUserChoseNone) {
    struct Case {
        std::vector<std::string> arguments;
        const char* qpaPlatform;
        const char* display;
        std::optional<std::string> expected;
    };
    // A null or empty qpaPlatform counts as no choice, as does a command line without -platform or
    // --platform. A null or empty display leaves the choice to Qt.
    const Case cases[] = {
        {{"vizadivu"}, nullptr, ":0", "xcb;wayland"},
        {{"vizadivu"}, "", ":0", "xcb;wayland"},
        {{"vizadivu"}, "wayland", ":0", std::nullopt},
        {{"vizadivu"}, "offscreen", ":0", std::nullopt},
        {{"vizadivu", "-platform", "wayland"}, nullptr, ":0", std::nullopt},
        {{"vizadivu", "--platform", "wayland"}, nullptr, ":0", std::nullopt},
        // Wayland only: Qt's own choice.
        {{"vizadivu"}, nullptr, nullptr, std::nullopt},
        {{"vizadivu"}, nullptr, "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(preferredPlatform(c.arguments, c.qpaPlatform, c.display), c.expected)
            << (c.qpaPlatform ? c.qpaPlatform : "(unset)") << " " << c.arguments.size() << " "
            << (c.display ? c.display : "(unset)");
    }
}

} // namespace
} // namespace vizadivu
