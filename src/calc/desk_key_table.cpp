/*
 * Maps the main window's Windows virtual-key codes to calculator operations through one constant
 * table. deskKeyTable hands the table out whole, in its row order, and deskKeyForVirtualKey
 * searches it row by row.
 */
#include "calc/desk_key_table.h"

#include <algorithm>

namespace vizadivu {
namespace {

// Each digit, the point, the four arithmetic operators and equals appear under two codes, so a
// search by operation can find two rows. A search by code stops at the first matching row.
constexpr DeskKeyBinding kTable[] = {
    {49, DeskKey::Digit1},       {97, DeskKey::Digit1},     {50, DeskKey::Digit2},
    {98, DeskKey::Digit2},       {51, DeskKey::Digit3},     {99, DeskKey::Digit3},
    {52, DeskKey::Digit4},       {100, DeskKey::Digit4},    {53, DeskKey::Digit5},
    {101, DeskKey::Digit5},      {54, DeskKey::Digit6},     {102, DeskKey::Digit6},
    {55, DeskKey::Digit7},       {103, DeskKey::Digit7},    {56, DeskKey::Digit8},
    {104, DeskKey::Digit8},      {57, DeskKey::Digit9},     {105, DeskKey::Digit9},
    {48, DeskKey::Digit0},       {96, DeskKey::Digit0},     {190, DeskKey::Point},
    {110, DeskKey::Point},       {187, DeskKey::Plus},      {107, DeskKey::Plus},
    {189, DeskKey::Minus},       {109, DeskKey::Minus},     {186, DeskKey::Times},
    {106, DeskKey::Times},       {191, DeskKey::Divide},    {111, DeskKey::Divide},
    {146, DeskKey::Equals},      {13, DeskKey::Equals},     {46, DeskKey::ClearAll},
    {8, DeskKey::ClearEntry},    {38, DeskKey::MemoryPlus}, {40, DeskKey::MemoryMinus},
    {39, DeskKey::RecallMemory}, {37, DeskKey::GrandTotal}, {80, DeskKey::Percent},
    {77, DeskKey::ChangeSign},
};

} // namespace

std::span<const DeskKeyBinding> deskKeyTable() {
    return kTable;
}

std::optional<DeskKey> deskKeyForVirtualKey(int virtualKey) {
    // Linear search comparing each row's code. A code with no row runs to the end of the table and
    // gives nothing.
    const auto row = std::ranges::find(kTable, virtualKey, &DeskKeyBinding::virtualKey);
    if (row == std::end(kTable)) {
        return std::nullopt;
    }
    return row->key;
}

} // namespace vizadivu
