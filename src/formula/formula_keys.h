/*
 * A constant table pairing each inserting button of the formula window with its caption, the text
 * it inserts and its tool tip.
 */
#pragma once

#include <string_view>

namespace vizadivu {

// A button of the formula window that inserts text at the cursor of the formula box.
struct InsertionKey {
    // The button's control name, such as "Command14".
    std::string_view control;
    // The label shown on the button, which may be full-width ("＋") while the inserted text is
    // ASCII ("+").
    std::string_view caption;
    // A function button inserts its name with the opening parenthesis ("Sin("), and Pi inserts
    // only "Pi"; the user types the argument and the ")".
    std::string_view inserted;
    // This is empty for the digit, point, operator and parenthesis keys.
    std::string_view toolTip;
};

// The keypad (digits, point, operators, parentheses) and the function buttons.
inline constexpr InsertionKey kInsertionKeys[] = {
    {"Command14", "7", "7", ""},
    {"Command15", "8", "8", ""},
    {"Command16", "9", "9", ""},
    {"Command18", "4", "4", ""},
    {"Command19", "5", "5", ""},
    {"Command20", "6", "6", ""},
    {"Command22", "1", "1", ""},
    {"Command23", "2", "2", ""},
    {"Command24", "3", "3", ""},
    {"Command26", "0", "0", ""},
    {"Command27", ".", ".", ""},
    {"Command29", "＋", "+", ""},
    {"Command25", "－", "-", ""},
    {"Command17", "＊", "*", ""},
    {"Command21", "／", "/", ""},
    {"Command28", "^", "^", ""},
    {"Command30", "（", "(", ""},
    {"Command31", "）", ")", ""},
    {"Command3", "Abs", "Abs(", "絶対値　例：Abs(5*-3)=15"},
    {"Command4", "Atn", "Atn(", "アークタンジェント　Atn(高さ／底辺)=角度を求める"},
    {"Command5", "Cos", "Cos(", "コサイン　　底辺／斜辺　　例：Cos(30)=0.707106･･･"},
    {"Command6", "Exp", "Exp(", "指数関数 (自然対数の底のべき乗)"},
    {"Command7", "Fix", "Fix(", "整数部分（負数も整数部を取り出す）"},
    {"Command8", "Int", "Int(", "整数部分（負数は切下げ）"},
    {"Command9", "Log", "Log(", "自然対数　a^n=b →n*Log(a)=Log(b)→n=Log(b)/Log(a)"},
    {"Command10", "Sin", "Sin(", "サイン　　高さ／斜辺　例：Sin(30)=0.5"},
    {"Command11", "Sqr", "Sqr(", "平方根　例：Sqr(9)=3"},
    {"Command12", "Tan", "Tan(", "タンジェント　　高さ／底辺　例：Tan(45)=1　"},
    {"Command13", "Pi", "Pi", "円周率　3.14･･････"},
};

} // namespace vizadivu
