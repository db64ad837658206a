/*
 * Builds the texts of the two help panels from fixed lines, each followed by a line end.
 */
#include "formula/formula_help.h"

#include <initializer_list>
#include <string_view>

namespace vizadivu {
namespace {

// Appends end after every line, the last one included; an empty list gives an empty text.
std::string joined(std::initializer_list<std::string_view> lines, std::string_view end) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += end;
    }
    return text;
}

} // namespace

std::string functionHelpText() {
    return joined({"●関数", "　Abs：絶対値", "　Atn：ｱｰｸﾀﾝｼﾞｪﾝﾄ", "　Sin：ｻｲﾝ", "　Cos：ｺｻｲﾝ",
                   "　Tan：ﾀﾝｼﾞｪﾝﾄ", "　Exp：指数関数 (自然対数の底のべき乗) ",
                   "　Fix：整数部分（負数も整数部を取り出す）", "　Int：整数部分（負数は切下げ）",
                   "　Log：自然対数", "　a^n=b →n*Log(a)=Log(b)→n=Log(b)/Log(a)", "　Sqr：平方根",
                   "　Pi ：円周率　3.14･･････"},
                  "\r\n");
}

// The three pieces are joined without separators. The first block's empty last line yields the
// blank line, and the closing sentence has no CR LF, so the panel text ends without a line break.
std::string usageHelpText() {
    return joined({"●数式／関数電卓の入力方法", "　数式で入力できます。例：153*2+(74/(3+24.5*2))",
                   "　関数計算ができます。例：ﾙｰﾄ3=Sqr(3)　必ずｶｯｺでくくります。",
                   "　変数計算ができます。例：C=58*3　B=C/2.2+67　A=B*152/(C/4+85)",
                   "　以上の複合計算ができます。例：B*3.5^6+Sqr(3+6)*Tan(30)+555*C", ""},
                  "\r\n") +
           joined({"●三角関数（Sin・Cos・Tan・Atn）の入力方法",
                   "　カッコ内は角度を入力して下さい。", "　（ｱｰｸﾀﾝｼﾞｪﾝﾄの場合は、高さ/底辺）",
                   "　入力例", "　ﾀﾝｼﾞｪﾝﾄ45度の場合＝Tan(45)＝1"},
                  "\r\n") +
           "　ｱｰｸﾀﾝｼﾞｪﾝﾄの場合＝Atn(高さ/底辺)＝角度";
}

} // namespace vizadivu
