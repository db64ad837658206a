#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vizadivu {

// Entry texts are checked by characters, not bytes: a full-width digit is one character.
// Splits UTF-8 text into its characters; a byte that starts no valid sequence stands alone.
std::vector<std::string> splitCharacters(std::string_view utf8);

// The characters [first, first + count) joined, clipped to what exists.
std::string joinCharacters(const std::vector<std::string>& characters, std::size_t first,
                           std::size_t count);

} // namespace vizadivu
