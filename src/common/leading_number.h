#pragma once

#include <string_view>

namespace vizadivu {

// The value of the longest prefix of text that forms a number (optional sign, digits, at
// most one decimal point and its digits, optional exponent). Blanks, tabs and line feeds
// are skipped wherever they stand. Text without such a prefix reads as 0.
double readLeadingNumber(std::string_view text);

} // namespace vizadivu
