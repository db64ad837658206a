#pragma once

#include "common/pasted_number.h"

#include <string>
#include <string_view>

namespace vizadivu {

// A double holds 15 significant digits exactly: a typed amount with more is refused rather
// than put on the tape changed.
inline constexpr DigitLimit kTapeDigits{DigitLimit::Counted::Significant, 15};

// What Enter does with an entry: add an amount, nothing at all (an empty entry), or warn.
struct TapeEntryReading {
    enum class Kind { Amount, Empty, Refused };
    Kind kind = Kind::Refused;
    double amount = 0;

    bool operator==(const TapeEntryReading&) const = default;
};

// The amount an entry adds to the tape: a number, or two numbers joined by one of the
// operator forms "+-", "-+", "--", "++", "*", "/", "+", "-", tried in that order on the
// entry without its leading sign (no precedence: "10-5*2" is 20, the left side ending at its
// own "-"). Each number is read as people write it ("1,000", "¥1000", "▲200", full width);
// the full-width operators and "×" "÷" stand for their ASCII forms. Refused: a number that
// does not read, one of more than 15 significant digits, a division by zero, a result too
// large for a double.
TapeEntryReading readTapeEntry(std::string_view entry);

// What the live view shows while an entry is typed: the amount Enter will add, formatted;
// the entry itself while it does not read; nothing for an empty entry.
std::string tapeLiveView(std::string_view entry);

} // namespace vizadivu
