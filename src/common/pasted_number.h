#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vizadivu {

// The most digits a pasted number may have, counting the point and the "0" before a point
// that nothing precedes: what the calculator's entry holds when the number is typed.
inline constexpr std::size_t kPastedNumberPlaces = 13;

// How many digits a reading may hold: the places the calculator's entry takes, or (for a
// store that keeps a double exactly) the significant digits, from the first digit that is
// not 0 to the last that counts.
struct DigitLimit {
    enum class Counted { Places, Significant };
    Counted counted = Counted::Places;
    std::size_t most = kPastedNumberPlaces;
};

// A number read from text that people paste, or the reason (in Japanese) it is refused.
struct PastedNumber {
    std::optional<double> value;
    std::string refusal;
};

// Reads one number as people write it in mail, sheets and accounting screens: digits in
// ASCII or full width, "." or "．" as the point, "," or "，" between groups of three, a
// sign ("-", "−", "－", "▲", "△", "+", "＋") or parentheses around the number for a
// negative, a currency mark ("¥", "￥", "円", "$") before or after, blanks around the
// parts. Invisible format characters that come along with copied text (zero-width spaces,
// direction marks, the byte-order mark) are dropped first. Anything else is refused with its
// reason, never guessed: a text that guesses would put a wrong amount on somebody's books.
PastedNumber readPastedNumber(std::string_view text, DigitLimit limit = {});

// The text without the invisible format characters the reading drops.
std::string withoutFormatCharacters(std::string_view text);

} // namespace vizadivu
