#pragma once

#include <string>
#include <string_view>

namespace vizadivu {

// Small text helpers of the formula calculator. Texts are UTF-8; every character the
// evaluator looks for is ASCII, so byte searches find exactly what character searches would.

bool isDigit(char c);
// An ASCII letter A–Z or a–z.
bool isLetter(char c);
bool isUpperLetter(char c);

// Characters (code points) in text, as the length limits count them.
std::size_t characterCount(std::string_view text);
// The text without its first `count` characters.
std::string withoutLeadingCharacters(std::string_view text, std::size_t count);
// The first `count` characters of text.
std::string leadingCharacters(std::string_view text, std::size_t count);

// The formula as the evaluator reads it: the full-width forms of ASCII characters that a
// Japanese input method types ("１＋２", "Ｓｉｎ（３０）") as those characters, the
// ideographic space as a blank and the minus sign "−" as "-". Everything else stays, for
// the syntax check to refuse.
std::string asciiFormula(std::string_view text);

// Replaces every occurrence of `from` by `to`, again and again until none is left.
void replaceRepeatedly(std::string& text, std::string_view from, std::string_view to);

} // namespace vizadivu
