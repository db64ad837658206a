/*
 * Splits UTF-8 text into one string per character and joins a run of those characters back
 * together. Each step reads the lead byte to choose a sequence length, then checks that the
 * continuation bytes are present and well-formed. A sequence that is cut short or malformed falls
 * back to a single byte, so splitting always moves forward and concatenating every piece gives
 * back the input.
 */
#include "date/entry_characters.h"

#include <algorithm>

namespace vizadivu {
namespace {

// Length of the UTF-8 sequence that starts at text[pos], or 1 when it is not valid.
std::size_t sequenceLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    // ASCII is one byte, lead bytes 0xF0–0xF4 give four, and 0xE0 and up give three. For example,
    // the full-width digit ６ starts with 0xEF and so takes three bytes.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                               : lead >= 0xE0                ? 3
                               : lead >= 0xC2                ? 2
                                                             : 1;
    // A sequence that would run past the end of the text counts as a single byte.
    if (pos + length > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        // Every continuation byte must have the bit pattern 10xxxxxx.
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

} // namespace

std::vector<std::string> splitCharacters(std::string_view utf8) {
    std::vector<std::string> characters;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t length = sequenceLength(utf8, pos);
        characters.emplace_back(utf8.substr(pos, length));
        pos += length;
    }
    return characters;
}

std::string joinCharacters(const std::vector<std::string>& characters, std::size_t first,
                           std::size_t count) {
    std::string joined;
    // Clips at the last character, so a first index past the end gives an empty string.
    const std::size_t end = std::min(characters.size(), first + count);
    for (std::size_t i = first; i < end; ++i) {
        joined += characters[i];
    }
    return joined;
}

} // namespace vizadivu
