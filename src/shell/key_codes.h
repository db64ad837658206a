#pragma once

class QKeyEvent;

namespace vizadivu {

// The Windows virtual-key code of a Qt key event, which the suite's key tables use. In this
// order: the numeric pad by Qt's keypad modifier (96–111); a key producing an operator
// sign, ASCII or full width, by that sign wherever it sits ("*" → 186, "+" → 187, "-" →
// 189, "/" → 191, "=" → 146, "%" → 80, the percent key P); other digit-row keys by physical
// key (Shift+1 is still 49); the remaining symbol keys by the character they produce (";"
// → 187, ":" → 186, "." → 190). 0 for keys the tables never name.
int windowsKeyCode(const QKeyEvent& event);
// The same, told whether the event's scan codes are X11 (evdev) key codes, as they are on
// X11 and Wayland.
int windowsKeyCode(const QKeyEvent& event, bool evdevScanCodes);

} // namespace vizadivu
