#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vizadivu {

// The most digits a pasted number may have, counting the point and the "0" before a point
// that nothing precedes: what the calculator's entry holds when the number is typed.
inline constexpr std::size_t kPastedNumberPlaces = 13;

// A number read from text that people paste, or the reason (in Japanese) it is refused.
struct PastedNumber {
    std::optional<double> value;
    std::string refusal;
};

// Reads one number as people write it in mail, sheets and accounting screens: digits in
// ASCII or full width, "." or "．" as the point, "," or "，" between groups of three, a
// sign ("-", "−", "－", "▲", "△", "+", "＋") or parentheses around the number for a
// negative, a currency mark ("¥", "￥", "円", "$") before or after, blanks around the
// parts. Anything else is refused with its reason, never guessed: a text that
// guesses would put a wrong amount on somebody's books.
PastedNumber readPastedNumber(std::string_view text);

} // namespace vizadivu
