#pragma once

#include <string>
#include <string_view>

namespace vizadivu {

// Formats value with a numeric picture: "#" optional digit, "0" required digit, ","
// thousands grouping, "." decimal point (always written), other characters copied. The
// value is rounded to 15 significant digits first, then half away from zero to the
// picture's places. Never an exponent; separators never depend on the locale.
// Examples: 1234.5 with "#,0.############" → "1,234.5"; 0 with "#,0.#" → "0.".
std::string formatNumber(double value, std::string_view pattern);

// The value as plain decimal text, rounded as formatNumber rounds to at most `places`
// fraction digits: no grouping, no exponent, "-" for a negative, no trailing point
// (1234, -1234.5, 0.25). What a spreadsheet or a typist reads as the number.
std::string plainDecimal(double value, int places = 15);

} // namespace vizadivu
