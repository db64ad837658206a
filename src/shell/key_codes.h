#pragma once

class QKeyEvent;

namespace vizadivu {

// The Windows virtual-key code of a Qt key event, which the suite's key tables use. Digit
// keys map by physical key (Shift+1 is still 49), the numeric pad by Qt's keypad modifier
// (96–111), symbol keys by the character they produce ("+" and ";" → 187, "*" and ":" →
// 186, "-" → 189, "/" → 191, "." → 190, "=" → 146). 0 for keys the tables never name.
int windowsKeyCode(const QKeyEvent& event);

} // namespace vizadivu
