#pragma once

#include <cstddef>
#include <string>

namespace vizadivu {

// What the main window shows of the calculator: the display (Label1), the operator
// indicator (Label12), the grand-total indicator (Label13) and the memory indicator
// (Label2).
struct DeskDisplay {
    std::string display;
    std::string operatorIndicator;
    std::string grandTotalIndicator;
    std::string memoryIndicator;
};

// The widest display text: a sign, 13 digits with their grouping, the point and the five
// decimals a negative result keeps ("-1,000,000,000,000.00000"). The display label must
// hold this many characters.
inline constexpr std::size_t kDisplayWidth = 24;

} // namespace vizadivu
