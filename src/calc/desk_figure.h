#pragma once

#include <string>

namespace vizadivu {

// One figure of the calculator's work as a printing calculator would print it: a number a
// key took, a result, or the dividing line of a clear.
struct DeskFigure {
    enum class Kind { Taken, Result, Divider };

    Kind kind = Kind::Taken;
    // The number as the display writes it, without the trailing point ("1,234", "3.50").
    std::string number;
    // What the number is: the key that took it ("+", "M+", "税込" …) or "*" for a result.
    std::string mark;

    bool operator==(const DeskFigure&) const = default;
};

} // namespace vizadivu
