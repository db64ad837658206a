#pragma once

#include <array>
#include <string>

namespace vizadivu {

// The 26 formula slots A to Z.
inline constexpr int kSlotCount = 26;

// The formula text of each slot, A first (empty for an empty slot).
using SlotFormulas = std::array<std::string, kSlotCount>;

// The slot's letter: 'A' for 0 … 'Z' for 25.
inline char slotLetter(int slot) {
    return static_cast<char>('A' + slot);
}

} // namespace vizadivu
