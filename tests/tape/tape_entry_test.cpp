/*
 * Checks how a typed tape entry is read and previewed. readTapeEntry sorts an entry into Amount,
 * Empty or Refused, reading one number or one binary operation whose two sides are read as single
 * numbers. tapeLiveView shows the formatted result Enter would add, or the text as typed when no
 * result can be read yet.
 */
#include "tape/tape_entry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace vizadivu {
namespace {

using Kind = TapeEntryReading::Kind;

struct EntryCase {
    const char* entry;
    std::optional<double> amount; // nothing: refused with the entry warning
};

TEST(TapeEntry, ReadsEachOperandAsPeopleWriteNumbers) {
    const EntryCase cases[] = {
        // One number, as the paste reader reads it.
        {"1234", 1234},
        {"1,234", 1234},
        {"¥1000", 1000},
        {"1,000円", 1000},
        {"▲200", -200},
        {"△200", -200},
        {"１２３", 123},
        {"－５", -5},
        {"12\u200b345", 12345},
        {"\u200e-5", -5},
        {" 42 ", 42},
        {"+5", 5},
        {"-5", -5},
        {"-0", 0},
        {"999999999999999", 999999999999999},
        {"0.000000000000001", 1e-15},
        // The operator forms split first, then each side is read.
        {"1,000*3", 3000},
        {"-1,000-200", -1200},
        {"▲1,000-200", -1200},
        {"-500+20", -480},
        {"100+-20", 80},
        {"100-+20", 80},
        {"100--20", 120},
        {"100++20", 120},
        {"-10*2", -20},
        {"10/-2", -5},
        {"1/4", 0.25},
        {"100 * 3", 300},
        {"１００＊３", 300},
        {"１００－２０", 80},
        {"100×3", 300},
        {"9÷3", 3},
        {"¥1,000+¥500", 1500},
        {"10-5*2", 20}, // no precedence: the "*" form wins and the left side ends at its "-"
        // Refused: unreadable text, more digits than a double holds, exponents, a
        // missing operand, division by zero.
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"12abc", std::nullopt},
        {"1234567890123456", std::nullopt},
        {"9999999999999999999", std::nullopt},
        {"1e-5", std::nullopt},
        {"2e+3", std::nullopt},
        {"1e3", std::nullopt},
        {"*3", std::nullopt},
        {"5+", std::nullopt},
        {"5*", std::nullopt},
        {"10-5abc*2", std::nullopt},
        {"2**", std::nullopt},
        {"1,23", std::nullopt},
        {"5/0", std::nullopt},
        {"0/0", std::nullopt},
        {"-5/0", std::nullopt},
    };
    // SCOPED_TRACE attaches the entry to every failure inside this pass of the loop.
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.entry);
        const TapeEntryReading reading = readTapeEntry(c.entry);
        if (!c.amount) {
            EXPECT_EQ(reading.kind, Kind::Refused);
            continue;
        }
        // ASSERT stops this case on a wrong kind, so the amount is compared only for real
        // readings.
        ASSERT_EQ(reading.kind, Kind::Amount);
        EXPECT_DOUBLE_EQ(reading.amount, *c.amount);
        // A zero result, such as from "-0", must come out as positive zero.
        EXPECT_FALSE(std::signbit(reading.amount) && reading.amount == 0) << "negative zero";
    }
}

TEST(TapeEntry, EmptyEntryIsNeitherAnAmountNorAnError) {
    // Spaces, a tab, a zero-width space and an ideographic space alone all count as nothing typed,
    // not as an error.
    for (const char* entry : {"", " ", "\t", "\u200b", "\u3000"}) {
        EXPECT_EQ(readTapeEntry(entry).kind, Kind::Empty) << entry;
    }
    // A 300-digit entry has content, so it is refused rather than treated as empty.
    EXPECT_EQ(readTapeEntry(std::string(300, '9')).kind, Kind::Refused);
}

struct LiveViewCase {
    const char* entry;
    const char* shown;
};

TEST(TapeEntry, LiveViewShowsWhatEnterWillAdd) {
    // Whole results end in a point and get thousands separators, fractions are cut to six
    // significant digits (0.1234567 shows as 0.123457), and incomplete, unreadable, exponent or
    // division-by-zero entries are echoed unchanged.
    const LiveViewCase cases[] = {
        {"1234", "1,234."}, {"1,234", "1,234."},   {"1234.5", "1,234.5"}, {"0.1234567", "0.123457"},
        {"+5", "5."},       {".5", "0.5"},         {"-5", "-5."},         {"¥1000", "1,000."},
        {"12-3", "9."},     {"1,000*3", "3,000."}, {"6/2", "3."},         {"12-", "12-"},
        {"12abc", "12abc"}, {"1e3", "1e3"},        {"5/0", "5/0"},        {".", "."},
        {"", ""},
    };
    for (const LiveViewCase& c : cases) {
        EXPECT_EQ(tapeLiveView(c.entry), c.shown) << c.entry;
    }
}

} // namespace
} // namespace vizadivu
