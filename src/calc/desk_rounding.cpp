/*
 * Holds the rounding, cutting and overflow rules for calculator results. A decimal-places selector
 * position maps through a clamped table to a rounding scale and a result pattern. roundResult and
 * cutToHundredths first bring the scaled value to 15 significant digits through a scientific text
 * round trip, and only then floor it. checkOverflow formats the value, cuts it to the display's
 * width and flags results too large to show.
 */
#include "calc/desk_rounding.h"

#include "common/leading_number.h"
#include "common/number_pattern.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vizadivu {
namespace {

constexpr std::size_t kCheckedLength = 14;
constexpr double kOverflowLimit = 1e12;
constexpr double kOverflowReduction = 1e6;

struct DecimalPlaces {
    double scale;
    const char* pattern;
};

// Position 0 (floating) uses scale 10^12, the display's full 12 decimals. Positions 1 to 6 run
// from 10^5 down to 1, which gives whole numbers.
constexpr DecimalPlaces kDecimalPlaces[kDecimalPlacesPositions] = {
    {1e12, "#,0.############"}, {1e5, "#,0.00000#######"}, {1e4, "#,0.0000########"},
    {1e3, "#,0.000#########"},  {1e2, "#,0.00##########"}, {1e1, "#,0.0###########"},
    {1, "#,0.############"},
};

// The value at 15 significant digits.
double toSignificantDigits(double value) {
    char buffer[40];
    // Scientific format with 14 digits after the point gives 15 significant digits. Parsing the
    // text back yields the double nearest that decimal; if parsing fails, rounded keeps the
    // unrounded value.
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    double rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

const DecimalPlaces& decimalPlaces(int position) {
    // Out-of-range positions are clamped, so −1 reads as floating and 9 reads as whole numbers.
    return kDecimalPlaces[std::clamp(position, 0, kDecimalPlacesPositions - 1)];
}

} // namespace

double roundingScaleFor(int decimalPlacesPosition) {
    return decimalPlaces(decimalPlacesPosition).scale;
}

std::string resultPatternFor(int decimalPlacesPosition) {
    return decimalPlaces(decimalPlacesPosition).pattern;
}

double roundingAddendFor(int roundingPosition) {
    // Position 0 adds 0.5 before the floor, which rounds half up. Any other position adds nothing,
    // so the floor simply cuts.
    return roundingPosition == 0 ? 0.5 : 0;
}

double roundResult(double x, double scale, double addend) {
    return std::floor(toSignificantDigits(x * scale) + addend) / scale;
}

double cutToHundredths(double x) {
    return std::floor(toSignificantDigits(x * 100)) / 100;
}

double shownDifference(double a, double b) {
    return readLeadingNumber(plainDecimal(a - b, 12));
}

OverflowCheck checkOverflow(double value) {
    const std::string text = formatNumber(value, "#0.############");
    bool integerDigitsCut = false;
    if (text.size() > kCheckedLength) {
        // If the point lies beyond the 14th character, or there is no point at all (npos compares
        // larger), the integer part itself was cut.
        integerDigitsCut = text.find('.') > kCheckedLength;
        value = readLeadingNumber(std::string_view(text).substr(0, kCheckedLength));
    }
    if (value >= kOverflowLimit || integerDigitsCut) {
        // Example: 1.5e12 gives trunc(1500000) = 1500000, with overflow set.
        return {std::trunc(value / kOverflowReduction), true};
    }
    return {value, false};
}

} // namespace vizadivu
