/*
 * Tests the rounding helpers: roundResult with its scale and addend, and the selector positions
 * that give that scale, addend and a display pattern. It also tests cutToHundredths and
 * checkOverflow, which cuts values too long for the display and reduces those that overflow.
 */
#include "calc/desk_rounding.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(DeskRoundingRule, FloorsTowardMinusInfinity) {
    struct Case {
        double x, scale, addend, expected;
    };
    // Each case floors x * scale + addend and scales back, so -2.5 with addend 0.5 floors -2.0 to
    // -2. The cases 1.005 and 0.285 are stored as doubles just under the half, yet they must still
    // round up.
    const Case cases[] = {
        {2.5, 1, 0.5, 3},          {-2.5, 1, 0.5, -2},
        {-2.1, 1, 0, -3},          {2.9, 1, 0, 2},
        {2.0 / 3, 100, 0.5, 0.67}, {-2.0 / 3, 100, 0.5, -0.67},
        {1.005, 100, 0.5, 1.01},   {0.285, 100, 0.5, 0.29},
        {-0.1, 1e12, 0, -0.1},     {123456789012.0, 1e12, 0.5, 123456789012.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(roundResult(c.x, c.scale, c.addend), c.expected)
            << c.x << " at " << c.scale << " + " << c.addend;
    }
    EXPECT_DOUBLE_EQ(cutToHundredths(1234567890.456), 1234567890.45);
    EXPECT_DOUBLE_EQ(cutToHundredths(100000000000.0), 100000000000.0);
}

// Position 0 gives scale 1e12 and fully optional decimals. Positions 1 to 6 step the scale down
// from 1e5 to 1, so position 4, scale 100, pads to two places. Only position 0 has addend 0.5.
TEST(DeskRoundingRule, SelectorPositionsGiveScaleAndPattern) {
    EXPECT_EQ(roundingScaleFor(0), 1e12);
    EXPECT_EQ(resultPatternFor(0), "#,0.############");
    EXPECT_EQ(roundingScaleFor(1), 1e5);
    EXPECT_EQ(resultPatternFor(1), "#,0.00000#######");
    EXPECT_EQ(roundingScaleFor(4), 100);
    EXPECT_EQ(resultPatternFor(4), "#,0.00##########");
    EXPECT_EQ(roundingScaleFor(6), 1);
    EXPECT_EQ(resultPatternFor(6), "#,0.############");
    EXPECT_EQ(roundingAddendFor(0), 0.5);
    EXPECT_EQ(roundingAddendFor(1), 0);
}

TEST(DeskOverflowCheck, CutsLongTextsAndReducesOverflows) {
    struct Case {
        double value;
        double expected;
        bool overflow;
    };
    // Positive values overflow from 1e12, but negative ones only past thirteen integer digits. An
    // overflow keeps just the leading digits, and long fractions are cut, not rounded, so .345
    // becomes .3.
    const Case cases[] = {
        {999999999999.0, 999999999999.0, false},
        {1e12, 1000000, true},
        {1234567890123.0, 1234567, true},
        {123456789012.345, 123456789012.3, false},
        {-1234567890123.5, -1234567890123.0, false},
        {-1e12, -1e12, false},
        {-12345678901234.0, -1234567, true},
        {999999999999.0 * 999999999999.0, 99999999, true},
    };
    for (const Case& c : cases) {
        const OverflowCheck check = checkOverflow(c.value);
        EXPECT_DOUBLE_EQ(check.value, c.expected) << c.value;
        EXPECT_EQ(check.overflow, c.overflow) << c.value;
    }
}

} // namespace
} // namespace vizadivu
