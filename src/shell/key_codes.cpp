/*
 * Turns a Qt key event into the numeric code windowsKeyCode returns. It tries, in turn, the
 * keypad, the operator signs, the digit row by scan code, and finally the key Qt reports. A step
 * that returns 0 has found no match, and the next step is tried. A final 0 means nothing matched.
 */
#include "shell/key_codes.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace vizadivu {
namespace {

// X11 (evdev) key codes of the main keyboard's digit row, 1 … 9 then 0.
constexpr quint32 kFirstDigitRowScanCode = 10;
constexpr quint32 kLastDigitRowScanCode = 19;

// Traced: scan code 10 gives index 0 and 49, 18 gives 57, and 19 gives 48; anything outside 10…19
// gives 0.
int digitRowCode(quint32 scanCode) {
    if (scanCode < kFirstDigitRowScanCode || scanCode > kLastDigitRowScanCode) {
        return 0;
    }
    const quint32 index = scanCode - kFirstDigitRowScanCode; // 0 = "1", 9 = "0"
    return index == 9 ? 48 : static_cast<int>(49 + index);
}

bool usesEvdevScanCodes() {
    const QString platform = QGuiApplication::platformName();
    // Only on these platforms are native scan codes read as evdev codes; elsewhere the digit row
    // is known by its key alone.
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

int keypadCode(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Key_5 with the keypad modifier gives 96 + 5 = 101; comma and period share 110, and Enter
        // and Return share 13.
        return 96 + (key - Qt::Key_0);
    }
    switch (key) {
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return 110;
    case Qt::Key_Slash:
        return 111;
    case Qt::Key_Equal:
        return 146;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return 13;
    default:
        return 0;
    }
}

// A key that produces one of the operator signs performs that operator wherever it sits
// (on a US keyboard "*" is Shift+8, "%" is Shift+5): the code of the tables' key for it.
// "%" is the letter P, the percent key of the tables.
int operatorSignCode(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Asterisk:
        return 186;
    case Qt::Key_Plus:
        return 187;
    case Qt::Key_Minus:
        return 189;
    case Qt::Key_Slash:
        return 191;
    case Qt::Key_Equal:
        return 146;
    case Qt::Key_Percent:
        return 80;
    default:
        break;
    }
    static constexpr struct {
        char16_t fullWidth;
        int code;
    } kFullWidthSigns[] = {
        {u'＊', 186}, {u'＋', 187}, {u'－', 189}, {u'／', 191}, {u'＝', 146}, {u'％', 80},
    };
    // When key() matches none of the cases above, the event's whole text is compared, so only a
    // single full-width sign matches.
    const QString text = event.text();
    for (const auto& sign : kFullWidthSigns) {
        if (text == QChar(sign.fullWidth)) {
            return sign.code;
        }
    }
    return 0;
}

// The digit a shifted digit-row key stands for on a US layout, where the scan code is not
// known (for example in synthesized events).
int shiftedDigitCode(int key) {
    // Key_Percent and Key_Asterisk are absent here because operatorSignCode has already taken
    // them.
    switch (key) {
    case Qt::Key_Exclam:
        return 49;
    case Qt::Key_At:
        return 50;
    case Qt::Key_NumberSign:
        return 51;
    case Qt::Key_Dollar:
        return 52;
    case Qt::Key_AsciiCircum:
        return 54;
    case Qt::Key_Ampersand:
        return 55;
    case Qt::Key_ParenLeft:
        return 57;
    case Qt::Key_ParenRight:
        return 48;
    default:
        return 0;
    }
}

int mainKeyboardCode(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return 48 + (key - Qt::Key_0);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Key_C gives 65 + 2 = 67; F1 to F12 give 112 to 123.
        return 65 + (key - Qt::Key_A);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return 112 + (key - Qt::Key_F1);
    }
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Colon:
        return 186;
    case Qt::Key_Semicolon:
        return 187;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Period:
        return 190;
    default:
        // Any other key ends in shiftedDigitCode, which gives 0 for keys it does not know.
        return shiftedDigitCode(key);
    }
}

} // namespace

int windowsKeyCode(const QKeyEvent& event) {
    return windowsKeyCode(event, usesEvdevScanCodes());
}

// The order matters. The keypad comes first, so its "+" gives 107, not operatorSignCode's 187.
// Signs come before the digit row, so Shift+8 making "*" gives 186, not 56 from scan code 17. The
// digit row comes before key(), so that row gives its digit whatever character the layout puts
// there.
int windowsKeyCode(const QKeyEvent& event, bool evdevScanCodes) {
    // A keypad key that keypadCode does not list falls through to the later steps.
    if (event.modifiers().testFlag(Qt::KeypadModifier)) {
        if (const int code = keypadCode(event.key())) {
            return code;
        }
    }
    if (const int code = operatorSignCode(event)) {
        return code;
    }
    if (evdevScanCodes) {
        if (const int code = digitRowCode(event.nativeScanCode())) {
            return code;
        }
    }
    return mainKeyboardCode(event.key());
}

} // namespace vizadivu
