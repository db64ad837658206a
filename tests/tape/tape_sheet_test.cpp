/*
 * Checks the two copyable forms of an adding tape: tab-separated text and CSV. Each row gives its
 * number, amount and running total without digit grouping. The CSV adds a header and a tax-rate
 * column, uses CRLF line ends and starts with a fixed byte prefix. Both forms end with a total
 * line holding the total and the row count, and withCsvExtension decides the file name a CSV is
 * saved under.
 */
#include "tape/adding_tape.h"
#include "tape/tape_sheet.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

class TapeSheetTest : public ::testing::Test {
  protected:
    // The tape is made active before any test appends to it or loads into it.
    TapeSheetTest() { tape.becomeActive(); }

    TapeMemory memory;
    AddingTape tape{memory};
};

TEST_F(TapeSheetTest, RowsCarryNumberAmountAndRunningTotalWithoutGrouping) {
    for (double amount : {1234567.0, 250.5, -20.0, 1.0 / 3}) {
        // setNextClass applies to the row appended next, so only 250.5 is marked reduced; row 3 is
        // then changed after it was appended.
        tape.setNextClass(amount == 250.5 ? TaxClass::Reduced : TaxClass::Standard);
        ASSERT_TRUE(tape.append(amount));
    }
    tape.setTaxClass(3, TaxClass::Exempt);
    // Non-whole amounts print with up to six decimals: 1/3 shows as 0.333333, and the running
    // total 1234797.5 + 1/3 shows as 1234797.833333.
    EXPECT_EQ(tapeAsTabText(tape), "1\t1234567\t1234567\n"
                                   "2\t250.5\t1234817.5\n"
                                   "3\t-20\t1234797.5\n"
                                   "4\t0.333333\t1234797.833333\n"
                                   "合計\t1234797.833333\t4件\n");
    EXPECT_EQ(tapeAsCsv(tape), "\xEF\xBB\xBFNo,金額,累計,税率\r\n"
                               "1,1234567,1234567,10%\r\n"
                               "2,250.5,1234817.5,8%\r\n"
                               "3,-20,1234797.5,対象外\r\n"
                               "4,0.333333,1234797.833333,10%\r\n"
                               "合計,1234797.833333,4件\r\n");
}

TEST_F(TapeSheetTest, AnEmptyTapeHasOnlyItsTotalLine) {
    EXPECT_EQ(tapeAsTabText(tape), "合計\t0\t0件\n");
    EXPECT_EQ(tapeAsCsv(tape), "\xEF\xBB\xBFNo,金額,累計,税率\r\n合計,0,0件\r\n");
}

TEST_F(TapeSheetTest, TheTotalLineShowsTheStoredTotal) {
    // A tape file keeps its total as written; the sheet shows what the window shows.
    ASSERT_TRUE(tape.load({2, 999, 1, {1, 2}, {}, {}}));
    // Running totals are summed from the loaded rows (1, then 3), but the total line shows the
    // stored 999.
    EXPECT_EQ(tapeAsTabText(tape), "1\t1\t1\n2\t2\t3\n合計\t999\t2件\n");
}

TEST(TapeSheet, CsvExtensionIsAddedWhenMissing) {
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/tape", "/tmp/tape.csv"},     {"/tmp/tape.csv", "/tmp/tape.csv"},
        {"/tmp/tape.CSV", "/tmp/tape.CSV"}, {"/tmp/tape.KSN", "/tmp/tape.KSN.csv"},
        {"/tmp/csv", "/tmp/csv.csv"},
    };
    for (const auto& [chosen, written] : cases) {
        // The extension check ignores case, so .CSV is kept, while any other extension such as
        // .KSN gets .csv appended. A name that is just csv, with no dot, also gets it.
        EXPECT_EQ(withCsvExtension(chosen), written);
    }
}

} // namespace
} // namespace vizadivu
