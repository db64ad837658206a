/*
 * placedOnScreens takes a window frame and the screens' available areas and returns the frame's
 * new top-left corner. It moves the frame to lie wholly on the screen it overlaps most, or on the
 * nearest screen if it overlaps none. With no screens it leaves the frame where it is.
 */
#include "shell/screen_placement.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

// A 1024×768 screen with a 32 px task bar at the bottom, and a 1280×1024 screen to its right.
const QRect kLeftArea(0, 0, 1024, 736);
// Starts where the left screen ends, at x 1024, and reaches x 2304 and y 1024.
const QRect kRightArea(1024, 0, 1280, 1024);

struct PlacementCase {
    const char* what;
    QRect frame;
    QList<QRect> areas;
    QPoint expected;
};

class ScreenPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(ScreenPlacement, PutsTheWholeFrameOnOneScreen) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(placedOnScreens(c.frame, c.areas), c.expected) << c.what;
}

// Past the corner, x = 1024 − 300 = 724 and y = 736 − 400 = 336. Under the task bar, 500 + 250
// passes 736, so y = 486. Mostly left overlaps the left screen by 124 pixels and the right by 76,
// so x = 1024 − 200 = 824. On no screen, the right screen is nearest and x = 2304 − 300 = 2004.
INSTANTIATE_TEST_SUITE_P(
    Frames, ScreenPlacement,
    testing::Values(
        PlacementCase{"inside stays", {100, 100, 300, 400}, {kLeftArea}, {100, 100}},
        PlacementCase{
            "past the bottom-right corner", {900, 700, 300, 400}, {kLeftArea}, {724, 336}},
        PlacementCase{"above and left of the screen", {-50, -20, 300, 400}, {kLeftArea}, {0, 0}},
        PlacementCase{"under the task bar", {10, 500, 300, 250}, {kLeftArea}, {10, 486}},
        PlacementCase{"larger than the area keeps its corner inside",
                      {-10, 100, 1100, 800},
                      {kLeftArea},
                      {0, 0}},
        PlacementCase{"mostly on the right screen stays there",
                      {1000, 900, 300, 200},
                      {kLeftArea, kRightArea},
                      {1024, 824}},
        PlacementCase{"mostly on the left screen stays there",
                      {900, 100, 200, 100},
                      {kLeftArea, kRightArea},
                      {824, 100}},
        PlacementCase{"on no screen goes to the nearest",
                      {3000, 200, 300, 200},
                      {kLeftArea, kRightArea},
                      {2004, 200}},
        PlacementCase{"saved for a removed monitor",
                      {-1500, 300, 300, 200},
                      {kLeftArea, kRightArea},
                      {0, 300}},
        PlacementCase{"no screens leaves it", {5000, 5000, 10, 10}, {}, {5000, 5000}}),
    [](const testing::TestParamInfo<PlacementCase>& info) {
        // Tests are named by index because the descriptions hold spaces, which gtest does not
        // allow in parameter names.
        return "Case" + std::to_string(info.index);
    });

} // namespace
} // namespace vizadivu
