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
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(windowsKeyCode(event), c.expected) << "Qt key " << c.key;
    }
}

} // namespace
} // namespace vizadivu
