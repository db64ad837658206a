/*
 * Rewrites the full-width characters that Japanese input produces into ASCII and leaves all other
 * bytes as they are.
 */
#include "common/full_width_text.h"

namespace vizadivu {
namespace {

// The ASCII form of the three-byte UTF-8 character at text[at], or 0 when it has none.
char asciiForm(std::string_view text, std::size_t at) {
    // Three bytes from at onward are needed; a shorter tail has no form.
    if (at + 2 >= text.size()) {
        return 0;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {
        return ' ';
    }
    if (byte(0) == 0xE2 && byte(1) == 0x88 && byte(2) == 0x92) {
        return '-';
    }
    if (byte(0) != 0xEF || byte(1) != 0xBC) {
        return 0;
    }
    if (byte(2) >= 0x90 && byte(2) <= 0x99) {
        // The third byte's offset from the start of the run picks the digit.
        return static_cast<char>('0' + (byte(2) - 0x90));
    }
    if (byte(2) == 0x8E) {
        return '.';
    }
    if (byte(2) == 0x8D) {
        return '-';
    }
    return byte(2) == 0x9A ? ':' : 0;
}

} // namespace

std::string foldFullWidth(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const char ascii = asciiForm(text, i)) {
            folded += ascii;
            // With the loop's own step this skips all three folded bytes; any other byte is copied
            // alone.
            i += 2;
        } else {
            folded += text[i];
        }
    }
    return folded;
}

} // namespace vizadivu
