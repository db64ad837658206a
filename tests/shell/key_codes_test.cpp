/*
 * windowsKeyCode maps a Qt key event to a numeric key code, or 0 when it has none. The first test
 * decides by Qt key, modifiers and text alone. The second also passes true and the X11 key code of
 * the physical key, across US and Japanese layouts.
 */
#include "shell/key_codes.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace vizadivu {
namespace {

struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int expected;
};

TEST(KeyCodes, TranslatesQtKeysToVirtualKeyCodes) {
    // Digits keep one code when shifted (Key_Exclam gives 49), while keypad keys get their own:
    // keypad 0 is 96 and keypad 1 is 97. A sign shares its base key's code: + with ; at 187, and *
    // with : at 186. Full-width signs sent as Key_unknown are read by their text and match the
    // ASCII sign, so ％ gives 80 like % and Key_P. é and ＃ give 0.
    const KeyCase cases[] = {
        {Qt::Key_1, Qt::NoModifier, "1", 49},
        {Qt::Key_0, Qt::NoModifier, "0", 48},
        {Qt::Key_1, Qt::KeypadModifier, "1", 97},
        {Qt::Key_0, Qt::KeypadModifier, "0", 96},
        {Qt::Key_Exclam, Qt::ShiftModifier, "!", 49},
        {Qt::Key_Period, Qt::NoModifier, ".", 190},
        {Qt::Key_Period, Qt::KeypadModifier, ".", 110},
        {Qt::Key_Plus, Qt::ShiftModifier, "+", 187},
        {Qt::Key_Semicolon, Qt::NoModifier, ";", 187},
        {Qt::Key_Plus, Qt::KeypadModifier, "+", 107},
        {Qt::Key_Minus, Qt::NoModifier, "-", 189},
        {Qt::Key_Minus, Qt::KeypadModifier, "-", 109},
        {Qt::Key_Asterisk, Qt::ShiftModifier, "*", 186},
        {Qt::Key_Colon, Qt::NoModifier, ":", 186},
        {Qt::Key_Asterisk, Qt::KeypadModifier, "*", 106},
        {Qt::Key_Slash, Qt::NoModifier, "/", 191},
        {Qt::Key_Slash, Qt::KeypadModifier, "/", 111},
        {Qt::Key_Equal, Qt::NoModifier, "=", 146},
        {Qt::Key_Return, Qt::NoModifier, "\r", 13},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {Qt::Key_Delete, Qt::NoModifier, "", 46},
        {Qt::Key_Backspace, Qt::NoModifier, "", 8},
        {Qt::Key_Up, Qt::NoModifier, "", 38},
        {Qt::Key_Down, Qt::NoModifier, "", 40},
        {Qt::Key_Left, Qt::NoModifier, "", 37},
        {Qt::Key_Right, Qt::NoModifier, "", 39},
        {Qt::Key_P, Qt::NoModifier, "p", 80},
        {Qt::Key_M, Qt::ShiftModifier, "M", 77},
        {Qt::Key_F1, Qt::NoModifier, "", 112},
        {Qt::Key_Eacute, Qt::NoModifier, "é", 0},
        {Qt::Key_Percent, Qt::ShiftModifier, "%", 80},
        {Qt::Key_unknown, Qt::NoModifier, "＊", 186},
        {Qt::Key_unknown, Qt::NoModifier, "＋", 187},
        {Qt::Key_unknown, Qt::NoModifier, "－", 189},
        {Qt::Key_unknown, Qt::NoModifier, "／", 191},
        {Qt::Key_unknown, Qt::NoModifier, "＝", 146},
        {Qt::Key_unknown, Qt::NoModifier, "％", 80},
        {Qt::Key_unknown, Qt::NoModifier, "＃", 0},
    };
    for (const auto& c : cases) {
        // This constructor leaves the native scan code at zero, so only key, modifiers and text
        // decide.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(windowsKeyCode(event), c.expected) << "Qt key " << c.key << " " << c.text;
    }
}

// A key as X11 reports it: its key code (the physical key) and what it produces with the
// layout in force.
struct ScanCase {
    // Layout and keys only label a case in failure messages.
    const char* layout;
    const char* keys;
    // On the digit row, key codes 10 to 18 are the keys 1 to 9, and 19 is the 0 key.
    quint32 scanCode;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int expected;
};

TEST(KeyCodes, OperatorSignsWinOverTheDigitRowOnEveryLayout) {
    // An operator sign wins over the key it sits on: us Shift+8 gives * at 186, not 56, and jp
    // Shift+- gives = at 146. Other shifted symbols take their digit's code from the scan code, so
    // us Shift+9 ( gives 57 and jp Shift+8 ( gives 56. Keypad keys keep their keypad codes, keypad
    // 5 being 101.
    const ScanCase cases[] = {
        {"us", "8", 17, Qt::Key_8, Qt::NoModifier, "8", 56},
        {"us", "Shift+8", 17, Qt::Key_Asterisk, Qt::ShiftModifier, "*", 186},
        {"us", "Shift+5", 14, Qt::Key_Percent, Qt::ShiftModifier, "%", 80},
        {"us", "Shift+=", 21, Qt::Key_Plus, Qt::ShiftModifier, "+", 187},
        {"us", "=", 21, Qt::Key_Equal, Qt::NoModifier, "=", 146},
        {"us", "-", 20, Qt::Key_Minus, Qt::NoModifier, "-", 189},
        {"us", "/", 61, Qt::Key_Slash, Qt::NoModifier, "/", 191},
        {"us", "Shift+1", 10, Qt::Key_Exclam, Qt::ShiftModifier, "!", 49},
        {"us", "Shift+9", 18, Qt::Key_ParenLeft, Qt::ShiftModifier, "(", 57},
        {"us", "Shift+0", 19, Qt::Key_ParenRight, Qt::ShiftModifier, ")", 48},
        {"jp", "Shift+:", 48, Qt::Key_Asterisk, Qt::ShiftModifier, "*", 186},
        {"jp", ":", 48, Qt::Key_Colon, Qt::NoModifier, ":", 186},
        {"jp", "Shift+;", 47, Qt::Key_Plus, Qt::ShiftModifier, "+", 187},
        {"jp", ";", 47, Qt::Key_Semicolon, Qt::NoModifier, ";", 187},
        {"jp", "Shift+-", 20, Qt::Key_Equal, Qt::ShiftModifier, "=", 146},
        {"jp", "Shift+5", 14, Qt::Key_Percent, Qt::ShiftModifier, "%", 80},
        {"jp", "Shift+2", 11, Qt::Key_QuoteDbl, Qt::ShiftModifier, "\"", 50},
        {"jp", "Shift+7", 16, Qt::Key_Apostrophe, Qt::ShiftModifier, "'", 55},
        {"jp", "Shift+8", 17, Qt::Key_ParenLeft, Qt::ShiftModifier, "(", 56},
        {"any", "KP_Multiply", 63, Qt::Key_Asterisk, Qt::KeypadModifier, "*", 106},
        {"any", "KP_Add", 86, Qt::Key_Plus, Qt::KeypadModifier, "+", 107},
        {"any", "KP_5", 84, Qt::Key_5, Qt::KeypadModifier, "5", 101},
    };
    for (const auto& c : cases) {
        // Native virtual key and native modifiers stay 0, so the scan code alone names the
        // physical key.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0,
                              QString::fromUtf8(c.text));
        EXPECT_EQ(windowsKeyCode(event, true), c.expected) << c.layout << " " << c.keys;
    }
}

} // namespace
} // namespace vizadivu
