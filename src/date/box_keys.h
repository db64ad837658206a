#pragma once

#include <optional>

namespace vizadivu {

// The keys the date window's entry boxes act on, by Windows virtual-key code.
enum class BoxKey { Enter, DownArrow, UpArrow };

std::optional<BoxKey> boxKeyForCode(int windowsKeyCode);

} // namespace vizadivu
