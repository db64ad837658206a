/*
 * Checks AddingTape over a TapeMemory directly, with no window: entering text, the thousand-row
 * limit, clearing into a previous calculation, when the value list in memory is made anew or kept,
 * and the contents the tape gives to and takes from a tape file. The fixture activates the tape
 * before each test, and activation is what makes a fresh value list.
 */
#include "tape/adding_tape.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

using Outcome = AddingTape::EnterOutcome;

class AddingTapeTest : public ::testing::Test {
  protected:
    // Activating first gives every test the 1001-entry value list, so rows can be read back from
    // memory by number.
    AddingTapeTest() { tape.becomeActive(); }

    // Enters 1, 2, … rows, so row k holds k and n rows total n(n+1)/2; each entry must be
    // appended, so a full tape stops the test.
    void enterRows(int rows) {
        for (int i = 1; i <= rows; ++i) {
            ASSERT_EQ(tape.enter(std::to_string(i)), Outcome::Appended);
        }
    }

    TapeMemory memory;
    AddingTape tape{memory};
};

TEST_F(AddingTapeTest, StartsUnsetWithAFreshValueList) {
    EXPECT_FALSE(tape.hasCount());
    EXPECT_FALSE(tape.hasTotal());
    EXPECT_EQ(tape.count(), 0);
    // Rows are kept from index 1, as valueList[2] holding the second row shows below.
    EXPECT_EQ(memory.valueList.size(), 1001u);
    EXPECT_FALSE(tape.previous());
}

TEST_F(AddingTapeTest, EnterAppendsRowsAndAddsToTheTotal) {
    EXPECT_EQ(tape.enter("1000"), Outcome::Appended);
    EXPECT_EQ(tape.enter("250.5"), Outcome::Appended);
    EXPECT_EQ(tape.enter("-10*2"), Outcome::Appended);
    // Empty text, and text of only a space and a zero-width space, is ignored rather than refused.
    EXPECT_EQ(tape.enter(""), Outcome::Ignored);
    EXPECT_EQ(tape.enter(" \u200b"), Outcome::Ignored);
    EXPECT_EQ(tape.count(), 3);
    // An entry may be an expression such as -10*2, so 1000 + 250.5 − 20 = 1230.5.
    EXPECT_DOUBLE_EQ(tape.total(), 1230.5);
    EXPECT_DOUBLE_EQ(tape.amount(1), 1000);
    EXPECT_DOUBLE_EQ(tape.amount(3), -20);
    EXPECT_DOUBLE_EQ(memory.valueList[2], 250.5);
}

TEST_F(AddingTapeTest, InvalidEntriesChangeNothing) {
    enterRows(2);
    // Divisions by zero, values beyond double range, letters and a sixteen-digit number are all
    // refused; the two rows and their total of 3 stay.
    for (const char* entry :
         {"5/0", "0/0", "1e999", "1e308*10", "abc", "12a", "1234567890123456"}) {
        EXPECT_EQ(tape.enter(entry), Outcome::InvalidEntry) << entry;
    }
    EXPECT_EQ(tape.count(), 2);
    EXPECT_DOUBLE_EQ(tape.total(), 3);
}

TEST_F(AddingTapeTest, TotalThatWouldOverflowIsRefused) {
    // Twice 1.7e308 exceeds the largest double, about 1.8e308, so the second append is refused and
    // the first row stays alone.
    ASSERT_TRUE(tape.append(1.7e308));
    EXPECT_FALSE(tape.append(1.7e308));
    EXPECT_EQ(tape.count(), 1);
    EXPECT_DOUBLE_EQ(tape.total(), 1.7e308);
}

TEST_F(AddingTapeTest, HoldsAThousandRowsAndRefusesMoreSilently) {
    // Rows 1..1000 total 1000 × 1001 / 2 = 500500; once full, even an invalid entry reports Full,
    // while ** still clears and frees the tape.
    enterRows(1000);
    EXPECT_EQ(tape.enter("7"), Outcome::Full);
    EXPECT_EQ(tape.enter("5/0"), Outcome::Full);
    EXPECT_FALSE(tape.append(7));
    EXPECT_EQ(tape.count(), 1000);
    EXPECT_DOUBLE_EQ(tape.total(), 500500);
    EXPECT_DOUBLE_EQ(tape.amount(1000), 1000);
    EXPECT_EQ(tape.enter("**"), Outcome::Cleared);
    EXPECT_EQ(tape.enter("7"), Outcome::Appended);
}

TEST_F(AddingTapeTest, TopRowKeepsTheLastTenRowsInView) {
    // The top row is max(1, rows − 9), so the last ten rows stay in view: 11 rows give 2 and 25
    // give 16.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {9, 1}, {10, 1}, {11, 2}, {25, 16}};
    int entered = 0;
    for (const auto& [rows, top] : cases) {
        // Only the rows added since the previous case are entered.
        enterRows(rows - entered);
        entered = rows;
        EXPECT_EQ(tape.topRow(), top) << rows;
    }
}

TEST_F(AddingTapeTest, ClearKeepsThePreviousCalculationAndTheValueList) {
    ASSERT_EQ(tape.enter("1000"), Outcome::Appended);
    ASSERT_EQ(tape.enter("300"), Outcome::Appended);
    ASSERT_EQ(tape.enter("200"), Outcome::Appended);
    EXPECT_EQ(tape.enter("**"), Outcome::Cleared);
    // Clearing keeps count 3 and total 1000 + 300 + 200 = 1500 as the previous calculation;
    // hasCount stays true with a count of 0.
    ASSERT_TRUE(tape.previous());
    EXPECT_EQ(tape.previous()->count, 3);
    EXPECT_DOUBLE_EQ(tape.previous()->total, 1500);
    EXPECT_TRUE(tape.hasCount());
    EXPECT_EQ(tape.count(), 0);
    EXPECT_DOUBLE_EQ(tape.total(), 0);
    EXPECT_DOUBLE_EQ(memory.valueList[3], 200) << "clear does not erase the value list";

    ASSERT_EQ(tape.enter("5"), Outcome::Appended);
    EXPECT_DOUBLE_EQ(tape.amount(1), 5);
    EXPECT_DOUBLE_EQ(tape.total(), 5);
    // clear() does what ** does, and its previous calculation replaces the old one.
    tape.clear();
    EXPECT_EQ(tape.previous()->count, 1);
    EXPECT_DOUBLE_EQ(tape.previous()->total, 5);
}

TEST_F(AddingTapeTest, OnlyTheStarsAloneClear) {
    // A trailing space or a leading figure makes ** an invalid entry, so nothing is cleared.
    EXPECT_EQ(tape.enter("** "), Outcome::InvalidEntry);
    EXPECT_EQ(tape.enter("2**"), Outcome::InvalidEntry);
    EXPECT_FALSE(tape.previous());
}

TEST_F(AddingTapeTest, ValueListIsMadeAnewWhenShownAgainWithoutAFile) {
    enterRows(3);
    // A new tape over the same memory, without markFileUsed, makes the value list anew, so row 3
    // reads 0.
    AddingTape reopened(memory);
    reopened.becomeActive();
    EXPECT_DOUBLE_EQ(memory.valueList[3], 0);
}

TEST_F(AddingTapeTest, FileFlagKeepsTheValueListUntilBack) {
    enterRows(3);
    // After markFileUsed the value list survives a new tape, while the count is the new tape's
    // own; leave() then clears the flag and empties the list, and the next activation makes 1001
    // fresh entries.
    tape.markFileUsed();
    AddingTape reopened(memory);
    reopened.becomeActive();
    EXPECT_DOUBLE_EQ(memory.valueList[3], 3);
    EXPECT_FALSE(reopened.hasCount()) << "count belongs to the window";

    reopened.leave();
    EXPECT_FALSE(memory.fileFlag);
    EXPECT_TRUE(memory.valueList.empty());
    AddingTape afterBack(memory);
    afterBack.becomeActive();
    EXPECT_EQ(memory.valueList.size(), 1001u);
    EXPECT_DOUBLE_EQ(memory.valueList[3], 0);
}

TEST_F(AddingTapeTest, FileContentsDescribeTheTape) {
    // An unset tape gives no count and no total; after clear they are 0 and 0.0 rather than unset.
    EXPECT_EQ(tape.fileContents(), (TapeFileContents{std::nullopt, std::nullopt, 1, {}, {}, {}}));
    ASSERT_EQ(tape.enter("1000"), Outcome::Appended);
    ASSERT_EQ(tape.enter("250.5"), Outcome::Appended);
    ASSERT_EQ(tape.enter("-20"), Outcome::Appended);
    EXPECT_EQ(tape.fileContents(), (TapeFileContents{3, 1230.5, 1, {1000, 250.5, -20}, {}, {}}));
    tape.clear();
    EXPECT_EQ(tape.fileContents(), (TapeFileContents{0, 0.0, 1, {}, {}, {}}));
}

TEST_F(AddingTapeTest, LoadReplacesTheTapeAndForgetsThePreviousCalculation) {
    enterRows(5);
    tape.clear();
    // load replaces the rows and totals and forgets the previous calculation that clear left; one
    // more row gives 99.5 + 0.5 = 100.
    ASSERT_TRUE(tape.load({2, 99.5, 1, {40, 59.5}, {}, {}}));
    EXPECT_EQ(tape.count(), 2);
    EXPECT_DOUBLE_EQ(tape.total(), 99.5);
    EXPECT_DOUBLE_EQ(tape.amount(2), 59.5);
    EXPECT_FALSE(tape.previous());
    ASSERT_EQ(tape.enter("0.5"), Outcome::Appended);
    EXPECT_EQ(tape.count(), 3);
    EXPECT_DOUBLE_EQ(tape.total(), 100) << "the stored total is continued, not recomputed";
}

TEST_F(AddingTapeTest, LoadOfMoreRowsThanTheTapeHoldsChangesNothing) {
    enterRows(2);
    // It holds 1001 rows, one more than the tape holds, so load refuses it and the two rows and
    // the value list stay.
    const TapeFileContents tooLong{1001, 1.0, 992, std::vector<double>(1001, 1.0), {}, {}};
    EXPECT_FALSE(tape.load(tooLong));
    EXPECT_EQ(tape.count(), 2);
    EXPECT_DOUBLE_EQ(tape.total(), 3);
    EXPECT_DOUBLE_EQ(memory.valueList[2], 2);
}

} // namespace
} // namespace vizadivu
