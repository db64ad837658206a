#pragma once

#include "common/civil_date.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vizadivu {

enum class ConfirmKey { Enter, DownArrow };

// A typed date put together from its characters, not yet checked for existence.
struct ComposedDate {
    // yyyymmdd as read from the digits (an era's base added).
    double number = 0;
    // "yyyy/mm/dd" from the characters as typed.
    std::string text;
    bool fromEra = false;
};

// The checks of a typed date in their order: the era forms with their lengths and limits,
// then eight Gregorian characters, month, day and range. The composed date or the warning.
// Full-width digits, as an input method types them, are digits here too.
std::variant<ComposedDate, std::string_view> composeDateEntry(std::string_view text,
                                                              ConfirmKey key);

// The existence check: the date a composed entry names, when that day exists and is the
// very day its number names (an era entry such as H-10120 composes a day from a number
// that is no date at all).
std::optional<CivilDate> existingDate(const ComposedDate& composed);

// A date typed into a box outside the date calculator's two slots and confirmed with Enter:
// the day, or the date calculator's warning for the entry.
std::variant<CivilDate, std::string_view> readDateEntry(std::string_view text);

} // namespace vizadivu
