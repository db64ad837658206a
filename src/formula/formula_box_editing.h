#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vizadivu {

// The formula box's text and cursor, in UTF-16 units as the box counts them.
struct BoxEdit {
    std::u16string text;
    std::size_t cursor = 0;
};

// KANYU: inserts at `cursor` (a selection's start; the selection stays) and puts the
// cursor behind the inserted text.
BoxEdit insertAtCursor(std::u16string text, std::size_t cursor, std::u16string_view inserted);
// "BS": removes the character before the cursor.
BoxEdit deleteBeforeCursor(std::u16string text, std::size_t cursor);
// "DEL": removes the selection, or the character after the cursor when nothing is selected.
BoxEdit deleteAfterCursor(std::u16string text, std::size_t cursor, std::size_t selectionLength);

// The text without what the slot file cannot hold: double quotes, and line breaks and other
// control characters, which would split or spoil its record.
std::u16string storableFormula(std::u16string_view text);

} // namespace vizadivu
