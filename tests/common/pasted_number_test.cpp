/*
 * Tests readPastedNumber, which reads a number written in ASCII or full width with grouping
 * commas, signs, accounting triangles, parentheses and currency marks. It returns either a value
 * with an empty refusal or a reason with no value. Accepted forms must give exact doubles, and
 * forms it would have to guess at must give the specific reason listed. Invisible format
 * characters are removed before reading, and a DigitLimit sets how many digits the entry may hold.
 */
#include "common/pasted_number.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

struct AcceptedCase {
    const char* text;
    double expected;
};

TEST(PastedNumber, ReadsNumbersAsPeopleWriteThem) {
    // The last group sits just inside the default limit; leading zeros before the integer part and
    // trailing zeros after the point do not use up places, as "0000000000000000001" and
    // "1.0000000000000000" show.
    const AcceptedCase cases[] = {
        // Digits, point and grouping in ASCII and full width.
        {"1234", 1234},
        {"1,234,567", 1234567},
        {"１，２３４．５", 1234.5},
        {"1，234.5", 1234.5},
        {".25", 0.25},
        {"12.", 12},
        {"0", 0},
        {"007", 7},
        {"1.500", 1.5},
        {"999", 999},
        // Blanks around the number and its marks.
        {"  42\t", 42},
        {"\u3000８\u3000", 8},
        {"1,280\r\n", 1280},
        // Signs, including the accounting triangles and parentheses.
        {"-5", -5},
        {"−5", -5},
        {"－５", -5},
        {"▲1,234", -1234},
        {"△ 500", -500},
        {"(1,234)", -1234},
        {"（１２）", -12},
        {"+3", 3},
        {"＋3", 3},
        {"-0", 0},
        // Currency before or after, together with a sign.
        {"¥1,280", 1280},
        {"￥-1,280", -1280},
        {"-¥1,280", -1280},
        {"1,280円", 1280},
        {"▲1,280 円", -1280},
        {"$12.50", 12.5},
        {"($12.50)", -12.5},
        // The entry holds 13 places: 13 integer digits, or digits and the point.
        {"1234567890123", 1234567890123},
        {"12345678901.5", 12345678901.5},
        {"0.12345678901", 0.12345678901},
        {"0000000000000000001", 1},
        {"1.0000000000000000", 1},
    };
    for (const auto& c : cases) {
        const PastedNumber number = readPastedNumber(c.text);
        // ASSERT stops the loop before the value is dereferenced, and prints the refusal so a
        // wrongly refused case explains itself.
        ASSERT_TRUE(number.value.has_value()) << '"' << c.text << "\": " << number.refusal;
        // EXPECT_EQ compares doubles exactly, which holds because each expected value is the
        // nearest double to its decimal text.
        EXPECT_EQ(*number.value, c.expected) << '"' << c.text << '"';
        EXPECT_TRUE(number.refusal.empty()) << c.text;
    }
}

struct RefusedCase {
    const char* text;
    const char* reason;
};

TEST(PastedNumber, RefusesWhatItWouldHaveToGuess) {
    // Parentheses already mean minus, so "(-5)" counts as two signs while "-(5)" is a misplaced
    // parenthesis. An exponent such as "1e5" is refused here even though readLeadingNumber accepts
    // it. Commas must fall every three digits of the integer part only, so "1.234,5" and "1,2345"
    // fail alike.
    const RefusedCase cases[] = {
        {"", "数がありません！"},
        {" \t ", "数がありません！"},
        {"円", "数がありません！"},
        {".", "数がありません！"},
        {"-", "数がありません！"},
        {"1.2.3", "小数点が2つ以上あります！"},
        {"1．2.3", "小数点が2つ以上あります！"},
        {"12a", "「a」は数に使えません！"},
        {"1e5", "「e」は数に使えません！"},
        {"十二", "「十」は数に使えません！"},
        {"1\x01", "数に使えない制御文字があります！"},
        {"\xff\xfe", "文字として読めないバイトがあります！"},
        {"\xe5\x86", "文字として読めないバイトがあります！"},
        {"1,23", "桁区切りのカンマの位置が正しくありません！"},
        {"12,345,67", "桁区切りのカンマの位置が正しくありません！"},
        {"1234,567", "桁区切りのカンマの位置が正しくありません！"},
        {",123", "桁区切りのカンマの位置が正しくありません！"},
        {"1,,234", "桁区切りのカンマの位置が正しくありません！"},
        {"1,234,", "桁区切りのカンマの位置が正しくありません！"},
        {"1.234,5", "桁区切りのカンマの位置が正しくありません！"},
        {"1,2345", "桁区切りのカンマの位置が正しくありません！"},
        {"12 34", "数が2つ以上あります！"},
        {"1-2", "符号は数の前に付けてください！"},
        {"5-", "符号は数の前に付けてください！"},
        {"--5", "符号が2つ以上あります！"},
        {"-(5)", "かっこの位置が正しくありません！"},
        {"(-5)", "符号が2つ以上あります！"},
        {"(5", "かっこの位置が正しくありません！"},
        {"5)", "かっこの位置が正しくありません！"},
        {"()", "数がありません！"},
        {"¥5円", "通貨記号が2つ以上あります！"},
        {"12345678901234", "桁数が多すぎます！"},
        {"123456789012.5", "桁数が多すぎます！"},
        {".123456789012", "桁数が多すぎます！"},
    };
    for (const auto& c : cases) {
        const PastedNumber number = readPastedNumber(c.text);
        EXPECT_FALSE(number.value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(number.refusal, c.reason) << '"' << c.text << '"';
    }
}

TEST(PastedNumber, DropsInvisibleFormatCharactersFirst) {
    const AcceptedCase cases[] = {
        {"12\u200b345", 12345},
        {"\u200e-1,234\u200f", -1234},
        {"\ufeff1,000円", 1000},
        {"1\u2060000", 1000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readPastedNumber(c.text).value, c.expected) << c.text;
    }
    // Text made only of such characters is empty once they are dropped, and is refused as having
    // no number.
    EXPECT_EQ(readPastedNumber("\u200b").refusal, "数がありません！");
    // Full-width digits survive; only the format characters, including the right-to-left override,
    // are taken out.
    EXPECT_EQ(withoutFormatCharacters("１\u200b2\u202e"), "１2");
}

TEST(PastedNumber, SignificantDigitLimitCountsFromTheFirstDigitThatIsNotZero) {
    // With significant counting, zeros before the first other digit are free: "0.000000000000001"
    // uses one digit, "1234567890123.45" uses 15, and "0.1234567890123456" uses 16, so it is
    // refused.
    const DigitLimit fifteen{DigitLimit::Counted::Significant, 15};
    EXPECT_EQ(readPastedNumber("999,999,999,999,999", fifteen).value, 999999999999999.0);
    EXPECT_EQ(readPastedNumber("0.000000000000001", fifteen).value, 1e-15);
    EXPECT_EQ(readPastedNumber("1234567890123.45", fifteen).value, 1234567890123.45);
    EXPECT_EQ(readPastedNumber("1234567890123456", fifteen).refusal, "桁数が多すぎます！");
    EXPECT_EQ(readPastedNumber("0.1234567890123456", fifteen).refusal, "桁数が多すぎます！");
}

} // namespace
} // namespace vizadivu
