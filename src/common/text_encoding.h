#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vizadivu {

// Shift_JIS (code page 932) bytes to UTF-8; nothing when the bytes are not valid CP932.
std::optional<std::string> shiftJisToUtf8(std::string_view bytes);

// UTF-8 to Shift_JIS (code page 932); characters CP932 cannot hold become "?".
std::string utf8ToShiftJis(std::string_view utf8);

// Decodes file bytes: Shift_JIS when valid, else UTF-8 as it stands.
std::string decodeFileText(std::string_view bytes);

} // namespace vizadivu
