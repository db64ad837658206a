/*
 * Tests the roll that records the figures of each key press. DeskRun feeds a key line to the
 * engine and adds every press's figures to a DeskRoll, and the tests compare the lines as
 * DeskRoll::shownText renders them. Further tests cover trimming to kLineLimit with serial
 * numbers, clearing, tab-separated copy text, and a roll that outlives the engine feeding it.
 */
#include "calc/desk_roll.h"
#include "calc/desk_run.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

using Lines = std::vector<std::string>;

struct RollCase {
    const char* keys;
    Lines lines;
};

TEST(DeskRollLines, EachKeyRunGivesItsFigures) {
    const RollCase cases[] = {
        {"12 + 3 =", {"12 +", "3 =", "15 *"}},
        {"1234 * 5 =", {"1,234 ×", "5 =", "6,170 *"}},
        {"1 + 2 + 3 =", {"1 +", "2 +", "3 =", "6 *"}},
        {"2 + 3 * 4 =", {"2 +", "3 ×", "4 =", "20 *"}},
        {"5 + + 2 =", {"5 +", "2 =", "7 *"}},
        {"1.50 + 2 =", {"1.50 +", "2 =", "3.5 *"}},
        {"10 + 3 = + 5 =", {"10 +", "3 =", "13 *", "13 +", "5 =", "18 *"}},
        // Repeated "＝": the constant with its operator, then the new result.
        {"2 * 3 = =", {"2 ×", "3 =", "6 *", "2 ×", "12 *"}},
        {"10 - 3 = =", {"10 −", "3 =", "7 *", "3 −", "4 *"}},
        {"8 / 2 = =", {"8 ÷", "2 =", "4 *", "2 ÷", "2 *"}},
        {"5 + = =", {"5 +", "5 *", "5 +", "10 *"}},
        {"5 - = =", {"5 −", "-5 *", "5 −", "-10 *"}},
        {"2 * 3 = 4 =", {"2 ×", "3 =", "6 *", "4 =", "8 *"}},
        {"3 * =", {"3 ×", "3 =", "9 *"}},
        {"4 / =", {"4 ÷", "0.25 *"}},
        {"places=2 10 / 3 =", {"10 ÷", "3 =", "3.33 *"}},
        // Percent and root.
        {"200 * 15 %", {"200 ×", "15 %", "30 *"}},
        {"200 + 15 %", {"200 +", "15 %", "230 *"}},
        {"30 / 15 %", {"30 ÷", "15 %", "200 *"}},
        {"9 sqrt", {"9 √", "3 *"}},
        {"2 + 9 sqrt + 1 =", {"2 +", "9 √", "3 *", "3 +", "1 =", "4 *"}},
        // Memory and grand total.
        {"5 M+ 3 M- RM", {"5 M+", "3 M−", "2 RM"}},
        {"2 * 3 M+", {"2 ×", "3 =", "6 *", "6 M+"}},
        {"10 = 5 = GT", {"10 =", "10 *", "5 =", "5 *", "15 GT"}},
        {"10 = GT GT GT", {"10 =", "10 *", "10 GT", "10 GT"}},
        {"CM RM", {"0 RM"}},
        // Tax: the figure, the tax and the result, each labelled.
        {"1000 tax+", {"1,000 税抜", "100 税(10%)", "1,100 税込"}},
        {"rate=8 2160 tax-", {"2,160 税込", "160 税(8%)", "2,000 税抜"}},
        {"rate=8 2000 tax+ tax+ tax+", {"2,000 税抜", "160 税(8%)", "2,160 税込"}},
        {"rate=12.5 places=2 100 tax+", {"100 税抜", "12.5 税(12.5%)", "112.50 税込"}},
        // Clears divide the roll, once, and never at its top.
        {"C 12 + 3 = C CA 4 =", {"12 +", "3 =", "15 *", "----", "4 =", "4 *"}},
        // Nothing for keys that take no figure, nor for a refused press.
        {"12 neg back CE 3 . 5", {}},
        {"5 / 0 +", {"5 ÷"}},
        {"5 / 0 =", {"5 ÷"}},
        {"999999999999 + 1 =", {"999,999,999,999 +", "1 =", "1,000,000E *"}},
    };
    // A fresh DeskRun for each case, so no roll, memory or grand total carries over from one case
    // into the next.
    for (const RollCase& c : cases) {
        DeskRun run;
        run.keys(c.keys);
        EXPECT_EQ(run.rollLines(), c.lines) << c.keys;
    }
}

// Builds a Taken figure from a number text and a mark, for keeping tests that add lines without an
// engine.
DeskFigure taken(std::string number, std::string mark) {
    return {DeskFigure::Kind::Taken, std::move(number), std::move(mark)};
}

TEST(DeskRollKeeping, KeepsTheLatestThousandLines) {
    DeskRoll roll;
    // 1234 adds against a limit of 1000 drop the oldest 234. Serials count every added line from
    // 0, so the first kept line, "235", has serial 234, and endSerial is one past the last line,
    // 1234.
    for (int i = 1; i <= 1234; ++i) {
        roll.add({taken(std::to_string(i), "+")});
    }
    ASSERT_EQ(roll.size(), DeskRoll::kLineLimit);
    EXPECT_EQ(roll.line(0).number, "235");
    EXPECT_EQ(roll.line(999).number, "1234");
    EXPECT_EQ(roll.firstSerial(), 234u);
    EXPECT_EQ(roll.endSerial(), 1234u);
}

TEST(DeskRollKeeping, ClearEmptiesAndTellsViewers) {
    DeskRoll roll;
    roll.add({taken("1", "+")});
    roll.clear();
    EXPECT_EQ(roll.size(), 0u);
    // clearCount goes up by one with each clear, so a viewer can tell a clear happened even when
    // the roll's size alone would not show it.
    EXPECT_EQ(roll.clearCount(), 1u);
    // A divider on an empty roll is dropped, which is the same rule that keeps a clear from
    // dividing the roll at its top.
    roll.add({{DeskFigure::Kind::Divider, {}, {}}});
    EXPECT_EQ(roll.size(), 0u);
}

TEST(DeskRollCopy, WritesNumbersWithoutGroupingForASpreadsheet) {
    DeskRun run;
    run.keys("1234.5 + 1000 = C");
    // An empty selection copies every line as number, tab, mark and newline, with no thousands
    // grouping, so 1,234.5 is written as 1234.5.
    EXPECT_EQ(run.roll.copyText({}), "1234.5\t+\n1000\t=\n2234.5\t*\n----\n");
    // Lines come out in roll order whatever order the indices are given in, and a lone index past
    // the end, 7 here, gives an empty text.
    EXPECT_EQ(run.roll.copyText({2, 0}), "1234.5\t+\n2234.5\t*\n");
    EXPECT_EQ(run.roll.copyText({7}), "");
}

TEST(DeskRollKeeping, OutlivesTheCalculatorWindow) {
    DeskSharedState shared;
    DeskRoll roll;
    {
        // Only the engine lives in this block; the roll and the shared state outlive it, and the
        // second engine below is built on the same shared state.
        DeskEngine engine(shared);
        engine.startUp();
        engine.becomeActive();
        for (DeskKey key : {digitKey(7), DeskKey::Plus, digitKey(2), DeskKey::Equals}) {
            engine.press(key);
            roll.add(engine.figures());
        }
        // Leaving the calculator clears all.
        engine.press(DeskKey::ClearAll);
        // ClearAll's figures bring the divider, which is kept because the roll already holds "9
        // *".
        roll.add(engine.figures());
    }
    DeskEngine engine(shared);
    engine.startUp();
    engine.becomeActive();
    engine.press(digitKey(1));
    engine.press(DeskKey::Plus);
    roll.add(engine.figures());
    // The roll runs on across both engines: the first run's lines, one divider, and then the new
    // engine's first line.
    const Lines expected = {"7 +", "2 =", "9 *", "----", "1 +"};
    Lines lines;
    for (std::size_t i = 0; i < roll.size(); ++i) {
        lines.push_back(DeskRoll::shownText(roll.line(i)));
    }
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace vizadivu
