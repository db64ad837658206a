#include "formula/formula_text.h"

#include "common/full_width_text.h"

namespace vizadivu {
namespace {

bool startsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// Byte offset just behind the first `count` characters of text.
std::size_t offsetOfCharacter(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (std::size_t seen = 0; seen < count && offset < text.size(); ++seen) {
        ++offset;
        while (offset < text.size() && !startsCharacter(text[offset])) {
            ++offset;
        }
    }
    return offset;
}

// The UTF-8 of the full-width form of an ASCII character from "!" to "~" (U+FF01–U+FF5E).
std::string fullWidthForm(char ascii) {
    const unsigned codePoint = 0xFF01u + static_cast<unsigned>(ascii - '!');
    return {static_cast<char>(0xE0u | (codePoint >> 12)),
            static_cast<char>(0x80u | ((codePoint >> 6) & 0x3Fu)),
            static_cast<char>(0x80u | (codePoint & 0x3Fu))};
}

} // namespace

std::string asciiFormula(std::string_view text) {
    std::string ascii = foldFullWidth(text);
    for (char c = '!'; c <= '~'; ++c) {
        replaceRepeatedly(ascii, fullWidthForm(c), std::string_view(&c, 1));
    }
    return ascii;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLetter(char c) {
    return isUpperLetter(c) || (c >= 'a' && c <= 'z');
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        count += startsCharacter(c) ? 1 : 0;
    }
    return count;
}

std::string withoutLeadingCharacters(std::string_view text, std::size_t count) {
    return std::string(text.substr(offsetOfCharacter(text, count)));
}

std::string leadingCharacters(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, offsetOfCharacter(text, count)));
}

void replaceRepeatedly(std::string& text, std::string_view from, std::string_view to) {
    std::size_t pos = text.find(from);
    while (pos != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Nothing before the replaced piece changed, so a new occurrence can only begin
        // where it overlaps the piece.
        pos = text.find(from, pos + 1 > from.size() ? pos + 1 - from.size() : 0);
    }
}

} // namespace vizadivu
