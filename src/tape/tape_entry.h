#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vizadivu {

// The amount an entry adds to the tape: a number, or two numbers joined by one of the
// operator forms "+-", "-+", "--", "++", "*", "/", "+", "-", tried in that order on the
// entry without its leading "-" (no precedence: "10-5*2" is 20). Nothing for a division by
// zero or a result too large for a double.
std::optional<double> readTapeEntry(std::string_view entry);

// What the live view shows while an entry is typed: the entry formatted when it reads
// whole as a number, else the entry itself (always so when it holds "/" or "-").
std::string tapeLiveView(std::string_view entry);

} // namespace vizadivu
