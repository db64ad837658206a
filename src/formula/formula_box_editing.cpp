/*
 * Editing steps for the formula box. Each step takes the text by value with a cursor in UTF-16
 * units and returns the edited text with its new cursor. A cursor past the end is first clamped to
 * the end, and the deleting steps keep a surrogate pair together, so no half character is left.
 */
#include "formula/formula_box_editing.h"

#include <algorithm>

namespace vizadivu {
namespace {

bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

BoxEdit insertAtCursor(std::u16string text, std::size_t cursor, std::u16string_view inserted) {
    // A cursor past the end inserts at the end.
    cursor = std::min(cursor, text.size());
    text.insert(cursor, inserted);
    // For example, inserting "Sin(" at 2 leaves the cursor at 6.
    return {std::move(text), cursor + inserted.size()};
}

BoxEdit deleteBeforeCursor(std::u16string text, std::size_t cursor) {
    cursor = std::min(cursor, text.size());
    // At the start nothing precedes the cursor, so the text and the cursor stay.
    if (cursor == 0) {
        return {std::move(text), 0};
    }
    // A character outside the basic plane is two units; both go.
    const std::size_t width =
        cursor >= 2 && isLowSurrogate(text[cursor - 1]) && isHighSurrogate(text[cursor - 2]) ? 2
                                                                                             : 1;
    text.erase(cursor - width, width);
    return {std::move(text), cursor - width};
}

BoxEdit deleteAfterCursor(std::u16string text, std::size_t cursor, std::size_t selectionLength) {
    cursor = std::min(cursor, text.size());
    std::size_t count = selectionLength;
    if (count == 0) {
        // With nothing selected one character goes: two units when a high surrogate at the cursor
        // is followed by its low one.
        count = cursor + 1 < text.size() && isHighSurrogate(text[cursor]) &&
                        isLowSurrogate(text[cursor + 1])
                    ? 2
                    : 1;
    }
    // erase stops at the end, so a count reaching past it, or a cursor at the end, removes only
    // what is there.
    text.erase(cursor, count);
    return {std::move(text), cursor};
}

std::u16string storableFormula(std::u16string_view text) {
    std::u16string kept(text);
    // Every unit below 0x20, such as CR, LF and tab, is removed, as is DEL; other units,
    // surrogates included, stay.
    std::erase_if(kept, [](char16_t c) { return c == u'"' || c < 0x20 || c == 0x7F; });
    return kept;
}

} // namespace vizadivu
