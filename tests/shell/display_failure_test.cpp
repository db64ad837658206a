/*
 * DisplayFailure is fed each message Qt logs while it tries display platforms, and reports in
 * Japanese and English each platform with the reason Qt gave. heard returns true for the line
 * saying a plugin could not be loaded and false for the reason lines before it.
 */
#include "shell/display_failure.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

// What Qt 6 says when neither a Wayland compositor nor an X server can be reached.
TEST(DisplayFailure, NamesEachPlatformTriedWithQtsReason) {
    DisplayFailure failure;
    EXPECT_FALSE(failure.heard("Failed to create wl_display (No such file or directory)"));
    EXPECT_TRUE(failure.heard(
        "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found."));
    EXPECT_FALSE(failure.heard("could not connect to display :4711"));
    EXPECT_TRUE(failure.heard(
        "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found."));

    // Each platform's reason is the line heard before its plugin line.
    EXPECT_EQ(failure.report(":4711", "wayland-x"),
              "画面に接続できません / cannot connect to a display\n"
              "  wayland: Failed to create wl_display (No such file or directory)\n"
              "  xcb: could not connect to display :4711\n");
}

TEST(DisplayFailure, APluginThatIsMissingIsNamedByQtsOwnWords) {
    DisplayFailure failure;
    // With no reason before it, the plugin's own message stands for wayland. The xcb reason loses
    // its trailing space, and passing null with an empty string adds the note that both variables
    // are unset.
    failure.heard("Could not find the Qt platform plugin \"wayland\" in \"\"");
    failure.heard("could not connect to display ");
    failure.heard(
        "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.");

    EXPECT_EQ(failure.report(nullptr, ""),
              "画面に接続できません / cannot connect to a display (DISPLAY も WAYLAND_DISPLAY も"
              "設定されていません / neither DISPLAY nor WAYLAND_DISPLAY is set)\n"
              "  wayland: Could not find the Qt platform plugin \"wayland\" in \"\"\n"
              "  xcb: could not connect to display\n");
}

} // namespace
} // namespace vizadivu
