/*
 * Checks that readLeadingNumber turns the longest numeric prefix of a text into a double. It skips
 * blanks, even between sign, digits and exponent, and stops at the first other character. Where no
 * number starts, it gives 0, and it keeps values too large or too small on their side as infinity
 * or zero.
 */
#include "common/leading_number.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vizadivu {
namespace {

struct ReadingCase {
    const char* text;
    double expected;
};

// An exponent with no digits is not part of the prefix, so "1e" and "1e+" read as 1. A second
// point or a comma ends the number, so "1.2.3" gives 1.2 and "1,234" gives 1. Full-width digits do
// not start a number, so "１２" gives 0.
TEST(LeadingNumber, ReadsTheLongestNumericPrefix) {
    const ReadingCase cases[] = {
        {"3.", 3},           {".5", 0.5},     {"0105a0", 105}, {"12abc", 12},      {"", 0},
        {"1e3", 1000},       {"- 5", -5},     {"1.2.3", 1.2},  {" 6", 6},          {"-.25", -0.25},
        {"1 2\t3\n4", 1234}, {"abc", 0},      {"+7", 7},       {"1e", 1},          {"1e+", 1},
        {"2E-2x", 0.02},     {"-", 0},        {".", 0},        {"1,234", 1},       {"--5", 0},
        {"１２", 0},         {"12.50", 12.5}, {"1 e 2", 100},  {"0.000001", 1e-6},
    };
    for (const auto& c : cases) {
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so cases like 0.02 and 1e-6 need
        // not round exactly; the streamed text names the failing case in quotes.
        EXPECT_DOUBLE_EQ(readLeadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(LeadingNumber, OutOfRangeValuesStayOnTheirSide) {
    EXPECT_TRUE(std::isinf(readLeadingNumber("1e999")));
    EXPECT_LT(readLeadingNumber("-1e999"), 0);
    EXPECT_EQ(readLeadingNumber("1e-999"), 0);
    EXPECT_EQ(readLeadingNumber("0.0000000001e-400"), 0);
    // Four hundred nines overflow a double with no exponent at all.
    EXPECT_TRUE(std::isinf(readLeadingNumber(std::string(400, '9'))));
}

// Exponents no double comes near, up to the edges of a 64-bit integer and past them, read
// like any other number too large or too small for a double.
TEST(LeadingNumber, AbsurdExponentsReadAsTooLargeOrTooSmall) {
    const ReadingCase cases[] = {
        {"1e9223372036854775807", HUGE_VAL},  {"-1e9223372036854775807", -HUGE_VAL},
        {"1e99999999999999999999", HUGE_VAL}, {"99e+18446744073709551616", HUGE_VAL},
        {".01e-9223372036854775808", 0},      {"1e-99999999999999999999", 0},
        {"1e-9223372036854775807", 0},        {"1e0000000000000000000000002", 100},
        {"0e99999999999999999999", 0},        {"123456e-9223372036854775808x", 0},
    };
    for (const auto& c : cases) {
        // EXPECT_EQ compares exactly here, because infinity and zero leave no rounding to allow
        // for; a trailing "x" is ignored as in any prefix.
        EXPECT_EQ(readLeadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace vizadivu
