#pragma once

#include <optional>
#include <string_view>

namespace vizadivu {

// An era letter of date entry: the six digits after it plus the base give the date number.
struct EntryEra {
    char letter;
    double base;
    // The last six-digit era date the letter accepts; none for the current era.
    std::optional<double> last;
    std::string_view lengthMessage;
    // Refusals of a date beyond the last, which differ by confirming key for 平成 only.
    std::string_view beyondLastOnEnter;
    std::string_view beyondLastOnDownArrow;
};

// The first six-digit date 令和 accepts when confirmed with Enter.
inline constexpr double kReiwaFirstEraDate = 10501;

// The era of an upper-case entry letter R, H, S, T or M.
std::optional<EntryEra> findEntryEra(std::string_view character);

} // namespace vizadivu
