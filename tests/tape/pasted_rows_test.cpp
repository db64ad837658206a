/*
 * Checks the paste reader through three calls. readPastedLine turns one line into the amount of
 * its single numeric cell. readPastedRows splits pasted text into amounts, the 1-based numbers of
 * lines it could not read, and whether several lines were filled. unreadableLinesMessage turns
 * those line numbers into a capped warning.
 */
#include "tape/pasted_rows.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

struct LineCase {
    const char* line;
    // Nothing here means the line must yield no amount at all.
    std::optional<double> amount;
};

TEST(PastedRows, ALineGivesItsOneNumericCell) {
    // Text cells around one number are allowed, and ▲ or parentheses make it negative. A second
    // number cell, an operator, a space between digits or a line with no number yields nothing.
    const LineCase cases[] = {
        {"1,280", 1280},
        {"交通費\t1,280", 1280},
        {"交通費\t▲1,280\t精算済", -1280},
        {"1,280\t", 1280},
        {"\t\t(500)", -500},
        {"1,280\r", 1280},
        {"交通費", std::nullopt},
        {"1\t交通費\t1,280", std::nullopt},
        {"100*3", std::nullopt},
        {"1 280", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readPastedLine(c.line), c.amount) << '"' << c.line << '"';
    }
}

TEST(PastedRows, ReadableLinesBecomeRowsAndTheOthersAreNamedByLine) {
    const PastedRows rows = readPastedRows("1,000\r\n250.5\r\n合計\r\n\r\n-20\r\nx\t\r\n");
    EXPECT_EQ(rows.amounts, (std::vector<double>{1000, 250.5, -20}));
    EXPECT_EQ(rows.unreadableLines, (std::vector<int>{3, 6}));
    EXPECT_TRUE(rows.severalLines);
}

TEST(PastedRows, OneFilledLineIsNotSeveral) {
    // Blank lines around a single filled line do not count, and neither does empty text.
    EXPECT_FALSE(readPastedRows("1,280\n").severalLines);
    EXPECT_FALSE(readPastedRows("\n\n1,280\n\n").severalLines);
    EXPECT_FALSE(readPastedRows("").severalLines);
    // An unreadable line still counts as filled, so one amount plus one bad line is several.
    EXPECT_TRUE(readPastedRows("1\nx").severalLines);
}

TEST(PastedRows, TheUnreadableListStaysShort) {
    EXPECT_EQ(unreadableLinesMessage({3, 7}), "3 行目: 読み取れません\n7 行目: 読み取れません");
    std::vector<int> many;
    for (int line = 1; line <= 25; ++line) {
        many.push_back(line);
    }
    const std::string message = unreadableLinesMessage(many);
    // Only the first 20 lines are named; the other 25 − 20 = 5 are reported as one count.
    EXPECT_NE(message.find("20 行目: 読み取れません\nほか 5 行も読み取れません"),
              std::string::npos);
    EXPECT_EQ(message.find("21 行目"), std::string::npos);
}

} // namespace
} // namespace vizadivu
