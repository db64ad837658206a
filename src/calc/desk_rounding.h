#pragma once

#include <string>

namespace vizadivu {

// Decimal-places selector positions: 0 is "F" (floating), 1 to 6 are 5 down to 0 places.
inline constexpr int kDecimalPlacesPositions = 7;
// Rounding selector positions: 0 is "5/4" (half up), 1 is "↓" (cut).
inline constexpr int kRoundingPositions = 2;

// Results from this magnitude on keep at most two decimals.
inline constexpr double kLargeResult = 1e9;
// The smallest magnitude whose integer part no longer fits the display's 13 digits.
inline constexpr double kDisplayLimit = 1e13;

double roundingScaleFor(int decimalPlacesPosition);
std::string resultPatternFor(int decimalPlacesPosition);
double roundingAddendFor(int roundingPosition);

// floor(x × scale + addend) ÷ scale: toward minus infinity for negative numbers too, so
// "5/4" sends a tie up (−2.5 → −2) and "↓" pushes a negative number down (−2.1 → −3).
// x × scale is taken at the 15 significant digits the display works with, so that binary
// noise cannot move a shown 1.005 below the tie or 100 below a whole number.
double roundResult(double x, double scale, double addend);

// floor(x × 100) ÷ 100, on the same 15 significant digits.
double cutToHundredths(double x);

// a − b for two figures of the display: both have at most its 12 decimals, and so has
// their difference once the binary noise of the subtraction is rounded away.
double shownDifference(double a, double b);

struct OverflowCheck {
    double value = 0;
    bool overflow = false;
};

// The display holds 14 characters of "#0.############": a longer text is cut (a long
// fraction is cut, not rounded). A value of 10^12 or more, or a negative one whose
// integer digits do not fit, overflows and is reduced by 10^6 for the "E" display.
OverflowCheck checkOverflow(double value);

} // namespace vizadivu
