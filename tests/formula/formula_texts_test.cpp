/*
 * Pins the two help texts byte for byte, CRLF line ends and half-width katakana included. It also
 * checks the formula box's editing helpers, which take text and a cursor and return the edited
 * text and the new cursor. Those helpers work on UTF-16 text, where cursor and selection count
 * UTF-16 units, so a character outside the basic plane takes two.
 */
#include "formula/formula_box_editing.h"
#include "formula/formula_help.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(HelpTexts, FunctionHelpByteForByte) {
    EXPECT_EQ(functionHelpText(),
              "●関数\r\n　Abs：絶対値\r\n　Atn：ｱｰｸﾀﾝｼﾞｪﾝﾄ\r\n　Sin：ｻｲﾝ\r\n　Cos：ｺｻｲﾝ\r\n"
              "　Tan：ﾀﾝｼﾞｪﾝﾄ\r\n　Exp：指数関数 (自然対数の底のべき乗) \r\n"
              "　Fix：整数部分（負数も整数部を取り出す）\r\n　Int：整数部分（負数は切下げ）\r\n"
              "　Log：自然対数\r\n　a^n=b →n*Log(a)=Log(b)→n=Log(b)/Log(a)\r\n"
              "　Sqr：平方根\r\n　Pi ：円周率　3.14･･････\r\n");
}

TEST(HelpTexts, UsageHelpByteForByte) {
    EXPECT_EQ(usageHelpText(), "●数式／関数電卓の入力方法\r\n"
                               "　数式で入力できます。例：153*2+(74/(3+24.5*2))\r\n"
                               "　関数計算ができます。例：ﾙｰﾄ3=Sqr(3)　必ずｶｯｺでくくります。\r\n"
                               "　変数計算ができます。例：C=58*3　B=C/2.2+67　A=B*152/(C/4+85)\r\n"
                               "　以上の複合計算ができます。例：B*3.5^6+Sqr(3+6)*Tan(30)+555*C\r\n"
                               "\r\n"
                               "●三角関数（Sin・Cos・Tan・Atn）の入力方法\r\n"
                               "　カッコ内は角度を入力して下さい。\r\n"
                               "　（ｱｰｸﾀﾝｼﾞｪﾝﾄの場合は、高さ/底辺）\r\n"
                               "　入力例\r\n"
                               "　ﾀﾝｼﾞｪﾝﾄ45度の場合＝Tan(45)＝1\r\n"
                               "　ｱｰｸﾀﾝｼﾞｪﾝﾄの場合＝Atn(高さ/底辺)＝角度");
}

// The selection length is used only by deleteAfterCursor.
struct EditCase {
    std::u16string before;
    std::size_t cursor;
    std::size_t selection;
    std::u16string after;
    std::size_t cursorAfter;
};

TEST(FormulaBox, InsertsAtTheCursorOrTheSelectionStart) {
    EXPECT_EQ(insertAtCursor(u"12", 1, u"Sqr(").text, u"1Sqr(2");
    // The cursor lands after the inserted text: 1 + 4 = 5.
    EXPECT_EQ(insertAtCursor(u"12", 1, u"Sqr(").cursor, 5u);
    EXPECT_EQ(insertAtCursor(u"", 0, u"Pi").text, u"Pi");
    // A cursor beyond the end inserts at the end.
    EXPECT_EQ(insertAtCursor(u"12", 9, u"+").text, u"12+");
}

TEST(FormulaBox, DeletesBeforeAndAfterTheCursor) {
    // At cursor 3 after "a" plus a two-unit emoji, the whole surrogate pair goes and the cursor
    // drops to 1; at 0 nothing changes.
    for (const EditCase& c : std::vector<EditCase>{{u"1234", 0, 0, u"1234", 0},
                                                   {u"1234", 2, 0, u"134", 1},
                                                   {u"1234", 4, 0, u"123", 3},
                                                   {u"a\U0001F600", 3, 0, u"a", 1}}) {
        const BoxEdit edit = deleteBeforeCursor(c.before, c.cursor);
        EXPECT_EQ(edit.text, c.after);
        EXPECT_EQ(edit.cursor, c.cursorAfter);
    }
    for (const EditCase& c : std::vector<EditCase>{{u"1234", 4, 0, u"1234", 4},
                                                   {u"1234", 1, 2, u"14", 1},
                                                   {u"1234", 0, 0, u"234", 0},
                                                   {u"\U0001F600b", 0, 0, u"b", 0}}) {
        const BoxEdit edit = deleteAfterCursor(c.before, c.cursor, c.selection);
        EXPECT_EQ(edit.text, c.after);
        EXPECT_EQ(edit.cursor, c.cursorAfter);
    }
}

TEST(FormulaBox, DropsWhatTheSlotFileCannotHold) {
    // Quotes, CR, LF, tab, DEL and ESC are dropped, while commas stay.
    EXPECT_EQ(storableFormula(u"\"1+1\",\"2"), u"1+1,2");
    EXPECT_EQ(storableFormula(u"5+5\r\n9\t*\x7f"
                              u"2\x1b"),
              u"5+59*2");
}

} // namespace
} // namespace vizadivu
