/*
 * Maps a Windows virtual-key code to the entry-box key it stands for; any other code gives no key.
 */
#include "date/box_keys.h"

namespace vizadivu {

std::optional<BoxKey> boxKeyForCode(int windowsKeyCode) {
    switch (windowsKeyCode) {
    case 13:
        return BoxKey::Enter;
    case 40:
        return BoxKey::DownArrow;
    case 38:
        return BoxKey::UpArrow;
    default:
        return std::nullopt;
    }
}

} // namespace vizadivu
