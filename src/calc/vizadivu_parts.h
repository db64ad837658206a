#pragma once

#include "calc/desk_key.h"

#include <QFont>
#include <QString>

// The desk calculator window's shared pieces: its keypad table, its look and its type sizes.
namespace vizadivu::desk_window {

// The keypad buttons: object name, caption and operation, in their grid places (5 columns).
struct KeypadButton {
    const char* name;
    const char* caption;
    DeskKey key;
    int row;
    int column;
    int columnSpan;
    const char* style;
};

inline constexpr const char* kDigitStyle = "digit";
inline constexpr const char* kOperatorStyle = "operator";
inline constexpr const char* kClearStyle = "clear";
inline constexpr const char* kMemoryStyle = "memory";

inline constexpr KeypadButton kKeypad[] = {
    {"Command26", "CA", DeskKey::ClearAll, 0, 1, 1, kClearStyle},
    {"Command12", "C", DeskKey::Clear, 0, 2, 1, kClearStyle},
    {"Command19", "CE", DeskKey::ClearEntry, 0, 3, 1, kClearStyle},
    {"Command27", "→", DeskKey::DeleteLast, 0, 4, 1, kOperatorStyle},
    {"Command32", "GT", DeskKey::GrandTotal, 1, 0, 1, kMemoryStyle},
    {"Command23", "CM", DeskKey::ClearMemory, 1, 1, 1, kMemoryStyle},
    {"Command22", "RM", DeskKey::RecallMemory, 1, 2, 1, kMemoryStyle},
    {"Command21", "M-", DeskKey::MemoryMinus, 1, 3, 1, kMemoryStyle},
    {"Command20", "M+", DeskKey::MemoryPlus, 1, 4, 1, kMemoryStyle},
    {"Command7", "7", DeskKey::Digit7, 2, 0, 1, kDigitStyle},
    {"Command8", "8", DeskKey::Digit8, 2, 1, 1, kDigitStyle},
    {"Command9", "9", DeskKey::Digit9, 2, 2, 1, kDigitStyle},
    {"Command24", "√", DeskKey::Root, 2, 3, 1, kOperatorStyle},
    {"Command18", "％", DeskKey::Percent, 2, 4, 1, kOperatorStyle},
    {"Command4", "4", DeskKey::Digit4, 3, 0, 1, kDigitStyle},
    {"Command5", "5", DeskKey::Digit5, 3, 1, 1, kDigitStyle},
    {"Command6", "6", DeskKey::Digit6, 3, 2, 1, kDigitStyle},
    {"Command16", "×", DeskKey::Times, 3, 3, 1, kOperatorStyle},
    {"Command17", "÷", DeskKey::Divide, 3, 4, 1, kOperatorStyle},
    {"Command1", "1", DeskKey::Digit1, 4, 0, 1, kDigitStyle},
    {"Command2", "2", DeskKey::Digit2, 4, 1, 1, kDigitStyle},
    {"Command3", "3", DeskKey::Digit3, 4, 2, 1, kDigitStyle},
    {"Command13", "＋", DeskKey::Plus, 4, 3, 1, kOperatorStyle},
    {"Command15", "－", DeskKey::Minus, 4, 4, 1, kOperatorStyle},
    {"Command10", "0", DeskKey::Digit0, 5, 0, 1, kDigitStyle},
    {"Command36", "+/-", DeskKey::ChangeSign, 5, 1, 1, kDigitStyle},
    {"Command11", "・", DeskKey::Point, 5, 2, 1, kDigitStyle},
    {"Command14", "＝", DeskKey::Equals, 5, 3, 2, kOperatorStyle},
};
// "OFF" shares the keypad grid but ends the program instead of working the engine.
inline constexpr int kOffRow = 0;
inline constexpr int kOffColumn = 0;
inline constexpr int kKeypadRows = 6;
inline constexpr int kKeypadColumns = 5;

inline constexpr const char* kPlaceLabels[] = {"F", "5", "4", "3", "2", "1", "0"};

// The window's style sheet: the display, the key colours and the selector labels.
QString styleSheet();

QFont sized(QFont font, double points, bool bold = false);

} // namespace vizadivu::desk_window
