/*
 * Formats doubles through a picture pattern. parsePicture splits the pattern, roundedDigits turns
 * the magnitude into decimal digit strings from its 15-significant-digit form, doing the rounding
 * on text, and formatNumber trims, pads, groups and signs those digits. plainDecimal is
 * formatNumber with a generated picture.
 */
#include "common/number_pattern.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace vizadivu {
namespace {

bool isPlaceholder(char c) {
    return c == '#' || c == '0';
}

// A picture split into its parts: literal prefix, integer placeholders, fraction
// placeholders and literal suffix.
struct Picture {
    std::string prefix;
    std::string suffix;
    int requiredIntegerDigits = 0;
    bool grouping = false;
    bool hasPoint = false;
    int requiredFractionDigits = 0;
    int fractionPlaces = 0;
};

// With no placeholder, point or comma, the whole pattern becomes the prefix and the digits follow
// it. Inside the span, a '#' in the integer part and any other character are passed over, and a
// second point and commas after the point are ignored.
Picture parsePicture(std::string_view pattern) {
    Picture picture;
    const std::size_t first = pattern.find_first_of("#0.,");
    if (first == std::string_view::npos) {
        picture.prefix = std::string(pattern);
        return picture;
    }
    const std::size_t last = pattern.find_last_of("#0.,");
    picture.prefix = std::string(pattern.substr(0, first));
    picture.suffix = std::string(pattern.substr(last + 1));
    bool inFraction = false;
    for (char c : pattern.substr(first, last - first + 1)) {
        if (c == '.' && !inFraction) {
            inFraction = true;
            picture.hasPoint = true;
        } else if (inFraction && isPlaceholder(c)) {
            ++picture.fractionPlaces;
            if (c == '0') {
                // Required places reach the last '0', so "0.#0" needs two places and keeps both.
                picture.requiredFractionDigits = picture.fractionPlaces;
            }
        } else if (!inFraction && c == '0') {
            ++picture.requiredIntegerDigits;
        } else if (!inFraction && c == ',') {
            picture.grouping = true;
        }
    }
    return picture;
}

// |value| rounded to 15 significant digits, then half away from zero to `places` fraction
// digits, as integer digits and fraction digits (exactly `places` of them).
struct Digits {
    std::string integer;
    std::string fraction;
};

Digits roundedDigits(double magnitude, int places) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    const std::string text = buffer;
    const std::size_t ePos = text.find('e');
    const std::string significant = text.substr(0, 1) + text.substr(2, ePos - 2);
    const int exponent = std::stoi(text.substr(ePos + 1));

    // All digits from 10^max(exponent,0) down to 10^-places, plus one for the rounding.
    std::string all;
    const int top = std::max(exponent, 0);
    // One extra digit below the last place decides the rounding. For 0.125 to 2 places the
    // exponent is -1 and this builds "0125"; the final 5 rounds "012" up to "013", which splits
    // into integer "" and fraction "13".
    for (int power = top; power >= -places - 1; --power) {
        const int index = exponent - power;
        all +=
            (index >= 0 && index < static_cast<int>(significant.size())) ? significant[index] : '0';
    }
    const bool roundUp = all.back() >= '5';
    all.pop_back();
    if (roundUp) {
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[i] == '9') {
            all[i--] = '0';
        }
        if (i >= 0) {
            ++all[i];
        } else {
            // A carry through all nines adds a digit: 9.996 to 2 places becomes "1000", split as
            // "10" and "00".
            all.insert(all.begin(), '1');
        }
    }
    const std::size_t split = all.size() - static_cast<std::size_t>(places);
    Digits digits{all.substr(0, split), all.substr(split)};
    const std::size_t nonZero = digits.integer.find_first_not_of('0');
    digits.integer = nonZero == std::string::npos ? "" : digits.integer.substr(nonZero);
    return digits;
}

std::string groupThousands(const std::string& digits) {
    std::string grouped;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma stands before each digit that has a multiple of three digits after it: "1234567"
        // gives "1,234,567".
        if (i > 0 && (n - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

std::string formatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        value = 0;
    }
    const Picture picture = parsePicture(pattern);
    Digits digits = roundedDigits(std::fabs(value), picture.fractionPlaces);

    // Optional '#' places drop trailing zeros, down to the required count.
    while (static_cast<int>(digits.fraction.size()) > picture.requiredFractionDigits &&
           digits.fraction.back() == '0') {
        digits.fraction.pop_back();
    }
    // A value that rounds to zero gets no minus sign, so -0.001 with "0.#" writes "0.".
    const bool isZero =
        digits.integer.empty() && digits.fraction.find_first_not_of('0') == std::string::npos;
    std::string integer = digits.integer;
    if (static_cast<int>(integer.size()) < picture.requiredIntegerDigits) {
        integer.insert(0, picture.requiredIntegerDigits - integer.size(), '0');
    }
    if (picture.grouping) {
        integer = groupThousands(integer);
    }
    std::string text = picture.prefix;
    if (value < 0 && !isZero) {
        text += '-';
    }
    text += integer;
    if (picture.hasPoint) {
        text += '.' + digits.fraction;
    }
    return text + picture.suffix;
}

std::string plainDecimal(double value, int places) {
    std::string text =
        formatNumber(value, "0." + std::string(static_cast<std::size_t>(places), '#'));
    // An empty fraction leaves a bare point that this drops: 1234 gives "1234." and then "1234".
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

} // namespace vizadivu
