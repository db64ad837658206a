#include "tape/tape_entry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vizadivu {
namespace {

struct EntryCase {
    const char* entry;
    std::optional<double> amount;
};

TEST(TapeEntry, ReadsNumbersAndTwoOperandForms) {
    const EntryCase cases[] = {
        {"1234", 1234},
        {"", 0},
        {"-500+20", -480},
        {"100+-20", 80},
        {"100-+20", 80},
        {"100--20", 120},
        {"100++20", 120},
        {"-10*2", -20},
        {"10/-2", -5},
        {"+5", 5},
        {"-5", -5},
        {"12abc", 12},
        {"10-5*2", 20}, // no precedence: the "*" form wins and 10-5 reads as 10
        {"1.5*4", 6},
        {"1/4", 0.25},
        {"-1/4", -0.25},
        {"500-20", 480},
        {"-500-20", -520},
        {" 1 2 * 2", 24},
        {"1e3+1", 1001},
        {"*3", 0},
        {"-0", 0},
        {"5/0", std::nullopt},
        {"0/0", std::nullopt},
        {"-5/0", std::nullopt},
        {"1e999", std::nullopt},
        {"1e400", std::nullopt},
        {"1e9223372036854775807", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
        {"1e200*1e200", std::nullopt},
        {"1e308+1e308", std::nullopt},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::optional<double> amount = readTapeEntry(c.entry);
        ASSERT_EQ(amount.has_value(), c.amount.has_value());
        if (c.amount) {
            EXPECT_DOUBLE_EQ(*amount, *c.amount);
            EXPECT_FALSE(std::signbit(*amount) && *amount == 0) << "negative zero";
        }
    }
}

TEST(TapeEntry, HugeDigitStringIsAnEntryError) {
    EXPECT_FALSE(readTapeEntry("1" + std::string(400, '0')));
}

struct LiveViewCase {
    const char* entry;
    const char* shown;
};

TEST(TapeEntry, LiveViewFormatsWholeNumbersOnly) {
    const LiveViewCase cases[] = {
        {"1234", "1,234."},
        {"1234.5", "1,234.5"},
        {"0.1234567", "0.123457"},
        {"+5", "5."},
        {".5", "0.5"},
        {"1e3", "1,000."},
        {"12-3", "12-3"},
        {"-5", "-5"},
        {"6/2", "6/2"},
        {"12*3", "12*3"},
        {"12+3", "12+3"},
        {"12abc", "12abc"},
        {"1e", "1e"},
        {".", "."},
        {"", ""},
        {"1e999", "1e999"},
    };
    for (const LiveViewCase& c : cases) {
        EXPECT_EQ(tapeLiveView(c.entry), c.shown) << c.entry;
    }
}

} // namespace
} // namespace vizadivu
