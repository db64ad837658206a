#include "common/text_encoding.h"

#include <cerrno>
#include <iconv.h>

namespace vizadivu {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Converts bytes with iconv. With `substitute`, characters the target cannot hold become
// "?"; without it, any unconvertible or invalid byte makes the conversion fail.
std::optional<std::string> convert(std::string_view bytes, const char* to, const char* from,
                                   bool substitute) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string out;
    std::string input(bytes);
    char* in = input.data();
    std::size_t inLeft = input.size();
    char buffer[4096];
    bool ok = true;
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (result != static_cast<std::size_t>(-1)) {
            continue;
        }
        if (errno == E2BIG) {
            continue;
        }
        if (!substitute) {
            ok = false;
            break;
        }
        // Skip one whole UTF-8 character and write "?" for it.
        std::size_t skip = 1;
        while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) {
            ++skip;
        }
        in += skip;
        inLeft -= skip;
        out += '?';
    }
    if (ok) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    }
    iconv_close(cd);
    if (!ok) {
        return std::nullopt;
    }
    return out;
}

} // namespace

std::optional<std::string> shiftJisToUtf8(std::string_view bytes) {
    return convert(bytes, "UTF-8", "CP932", false);
}

std::string utf8ToShiftJis(std::string_view utf8) {
    return convert(utf8, "CP932", "UTF-8", true).value_or(std::string(utf8));
}

std::optional<std::string> utf8ToShiftJisExactly(std::string_view utf8) {
    return convert(utf8, "CP932", "UTF-8", false);
}

std::optional<std::string> validUtf8(std::string_view bytes) {
    return convert(bytes, "UTF-8", "UTF-8", false);
}

std::optional<std::string> decodeFileText(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) {
        return validUtf8(bytes.substr(kUtf8Mark.size()));
    }
    if (std::optional<std::string> text = shiftJisToUtf8(bytes)) {
        return text;
    }
    return validUtf8(bytes);
}

std::string encodeFileText(std::string_view utf8) {
    if (std::optional<std::string> bytes = utf8ToShiftJisExactly(utf8)) {
        return *bytes;
    }
    return std::string(kUtf8Mark) + std::string(utf8);
}

} // namespace vizadivu
