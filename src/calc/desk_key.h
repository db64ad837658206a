#pragma once

namespace vizadivu {

// Every operation of the desk calculator's keypad, memory keys, grand-total key, tax keys and
// pricing keys.
// The digits come first and in order, so Digit0 + d is digit d.
enum class DeskKey {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Point,
    Plus,
    Minus,
    Times,
    Divide,
    Equals,
    Percent,
    Root,
    ChangeSign,
    DeleteLast,
    ClearEntry,
    Clear,
    ClearAll,
    MemoryPlus,
    MemoryMinus,
    RecallMemory,
    ClearMemory,
    GrandTotal,
    // Beside the classic keys: the 税込 and 税抜 keys of the tax menu.
    TaxIncluded,
    TaxExcluded,
    // Beside them: the 原価, 売価 and 粗利率 keys of the pricing menu.
    Cost,
    Sell,
    Margin,
};

// The key of digit 0 to 9.
constexpr DeskKey digitKey(int digit) {
    return static_cast<DeskKey>(static_cast<int>(DeskKey::Digit0) + digit);
}

} // namespace vizadivu
