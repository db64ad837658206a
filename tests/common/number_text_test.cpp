/*
 * Pins numberAsText's classic form: a blank in place of a plus sign, no zero before the point, and
 * at most 15 significant digits. Exponent form, with a signed exponent of at least two digits, is
 * used from 1e15 up and below 1e-4; 0.0001 stays plain while 0.00001 becomes " 1E-05".
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(NumberText, ClassicForm) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {6, " 6"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {0, " 0"},
        {-0.0, " 0"},
        {-2.5, "-2.5"},
        {1234.5, " 1234.5"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {123456789012345, " 123456789012345"},
        {999999999999999, " 999999999999999"},
        {1e15, " 1E+15"},
        {1234567890123456, " 1.23456789012346E+15"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {-1.5e-20, "-1.5E-20"},
        {1e100, " 1E+100"},
        {0.1 + 0.2, " .3"},
        {1e12, " 1000000000000"},
    };
    for (const auto& c : cases) {
        // Rounding to 15 significant digits hides binary error, which is why 0.1 + 0.2 prints "
        // .3" and -0.0 prints as " 0".
        EXPECT_EQ(numberAsText(c.value), c.expected) << c.value;
    }
}

} // namespace
} // namespace vizadivu
