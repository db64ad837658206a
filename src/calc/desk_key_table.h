#pragma once

#include "calc/desk_key.h"

#include <optional>
#include <span>

namespace vizadivu {

// One row of the main window's keyboard table: a Windows virtual-key code and the
// operation it performs.
struct DeskKeyBinding {
    int virtualKey;
    DeskKey key;
};

// The keyboard table in the order the key handler compares it.
std::span<const DeskKeyBinding> deskKeyTable();

// The operation of the first row matching the virtual-key code; nothing for keys without
// a binding.
std::optional<DeskKey> deskKeyForVirtualKey(int virtualKey);

} // namespace vizadivu
