#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vizadivu {

// Shift_JIS (code page 932) bytes to UTF-8; nothing when the bytes are not valid CP932.
std::optional<std::string> shiftJisToUtf8(std::string_view bytes);

// UTF-8 to Shift_JIS (code page 932); characters CP932 cannot hold become "?".
std::string utf8ToShiftJis(std::string_view utf8);

// UTF-8 to Shift_JIS; nothing when a character has no Shift_JIS form.
std::optional<std::string> utf8ToShiftJisExactly(std::string_view utf8);

// The bytes themselves when they are valid UTF-8.
std::optional<std::string> validUtf8(std::string_view bytes);

// Decodes file bytes: UTF-8 after a UTF-8 byte-order mark, else Shift_JIS when valid, else
// UTF-8; nothing when the bytes are none of these.
std::optional<std::string> decodeFileText(std::string_view bytes);

// Encodes file text: Shift_JIS when it can hold every character, else UTF-8 after a
// byte-order mark (which decodeFileText reads back).
std::string encodeFileText(std::string_view utf8);

} // namespace vizadivu
