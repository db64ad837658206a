/*
 * Checks the table that turns virtual-key codes into desk-calculator keys, first by looking up
 * single codes with deskKeyForVirtualKey and then by walking the whole of deskKeyTable to check
 * for duplicate codes and the row count.
 */
#include "calc/desk_key_table.h"

#include <gtest/gtest.h>
#include <set>

namespace vizadivu {
namespace {

TEST(DeskKeyTable, MapsVirtualKeysToOperations) {
    const std::pair<int, DeskKey> cases[] = {
        {49, DeskKey::Digit1},      {97, DeskKey::Digit1},       {57, DeskKey::Digit9},
        {105, DeskKey::Digit9},     {48, DeskKey::Digit0},       {96, DeskKey::Digit0},
        {190, DeskKey::Point},      {110, DeskKey::Point},       {187, DeskKey::Plus},
        {107, DeskKey::Plus},       {189, DeskKey::Minus},       {109, DeskKey::Minus},
        {186, DeskKey::Times},      {106, DeskKey::Times},       {191, DeskKey::Divide},
        {111, DeskKey::Divide},     {146, DeskKey::Equals},      {13, DeskKey::Equals},
        {46, DeskKey::ClearAll},    {8, DeskKey::ClearEntry},    {38, DeskKey::MemoryPlus},
        {40, DeskKey::MemoryMinus}, {39, DeskKey::RecallMemory}, {37, DeskKey::GrandTotal},
        {80, DeskKey::Percent},     {77, DeskKey::ChangeSign},
    };
    for (const auto& [code, key] : cases) {
        EXPECT_EQ(deskKeyForVirtualKey(code), key) << code;
    }
    // Root, clear and delete-last are mouse-only.
    for (int code : {0, 27, 65, 67, 82, 112, 220}) {
        // Unbound codes give std::nullopt, not some default key.
        EXPECT_EQ(deskKeyForVirtualKey(code), std::nullopt) << code;
    }
}

TEST(DeskKeyTable, BindsEveryDigitOnBothKeyboardsOnce) {
    std::set<int> codes;
    for (const DeskKeyBinding& row : deskKeyTable()) {
        // insert reports false in second for a code already seen, so a code bound twice fails here
        // and prints itself.
        EXPECT_TRUE(codes.insert(row.virtualKey).second) << row.virtualKey;
    }
    // Forty distinct codes in all, so adding or dropping a binding must change this count.
    EXPECT_EQ(codes.size(), 40u);
    for (int d = 0; d <= 9; ++d) {
        // Digits sit in two runs, 48 to 57 and 96 to 105, so for d = 7 both 55 and 103 must give
        // digitKey(7).
        EXPECT_EQ(deskKeyForVirtualKey(48 + d), digitKey(d));
        EXPECT_EQ(deskKeyForVirtualKey(96 + d), digitKey(d));
    }
}

} // namespace
} // namespace vizadivu
