#pragma once

#include <string>

namespace vizadivu {

// A number in the classic BASIC form: a leading blank for 0 or more, "-" for a negative
// value, no zero before the point below 1, up to 15 significant digits, and exponent form
// ("1E+15", " 1.5E-20") where 15 digits cannot show the value. 6 → " 6", 0.5 → " .5".
std::string numberAsText(double value);

} // namespace vizadivu
