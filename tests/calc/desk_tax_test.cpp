#include "calc/desk_run.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(DeskTax, KeysGiveTheResultTheTaxAndTheResultAgain) {
    const DisplayCase cases[] = {
        {"1000 tax+", "1,100.", "税込"},
        // The result stands as typed: the entry's 13 characters.
        {"1000 tax-", "909.090909090", "税抜"},
        {"rate=8 2000 tax+", "2,160.", "税込"},
        {"rate=8 2000 tax+ tax+", "160.", "税"},
        {"rate=8 2000 tax+ tax+ tax+", "2,160.", "税込"},
        {"rate=8 2160 tax-", "2,000.", "税抜"},
        {"rate=8 2160 tax- tax-", "160.", "税"},
        {"rate=12.5 80 tax+", "90.", "税込"},
        {"rate=0 80 tax+", "80.", "税込"},
        {"rate=99.99 100 tax+", "199.99", "税込"},
        // The other key does not show the tax: it works on the number shown.
        {"rate=8 2000 tax+ tax-", "2,000.", "税抜"},
        // The selectors round it as a result of "＝"; the yen are cut with 0 and ↓.
        {"rate=8 places=0 round=cut 1999 tax+", "2,158.", "税込"},
        {"rate=8 places=0 round=up 1999 tax+", "2,159.", "税込"},
        {"rate=8 places=0 round=cut 1999 tax+ tax+", "159.", "税"},
        {"rate=8 places=2 round=up 1000 tax-", "925.93", "税抜"},
        {"rate=8 places=2 round=up 1000 tax- tax-", "74.07", "税"},
        // A tax figure is a result: fixed places show padded, as after "＝"; "F" shows it as typed.
        {"places=2 99 tax-", "90.00", "税抜"},
        {"places=2 1000 tax+", "1,100.00", "税込"},
        {"places=2 1000 tax+ tax+", "100.00", "税"},
        {"places=2 1000 tax+ tax+ tax+", "1,100.00", "税込"},
        {"places=2 999999999.99 tax+", "1,099,999,999.99", "税込"},
        {"2000 neg tax+", "-2,200.", "税込"},
        {"2000 neg tax+ tax+", "-200.", "税"},
        // Large results keep two decimals; past the display's limit they overflow.
        {"999999999.99 tax+", "1,099,999,999.98", "税込"},
        {"999999999999 tax+", "1,099,999E", ""},
        // The indicator stays until the next key.
        {"1000 tax+ 5", "11,005.", ""},
    };
    expectDisplayCases(cases);
}

TEST(DeskTax, ResultStandsAsATypedNumber) {
    const DisplayCase cases[] = {
        {"1000 tax+ + 500 =", "1,600.", "＝"},
        {"100 + 50 = tax+", "165.", "税込"},
        // A typed number after a result meets the kept operand: 165 + 50.
        {"100 + 50 = tax+ =", "215.", "＝"},
        {"100 + 50 tax+ =", "155.", "＝"},
        {"rate=8 2000 tax+ tax+ * 2 =", "320.", "＝"},
        {"1000 tax+ back", "110.", ""},
        // "→" works on the display, as after a "＝" result.
        {"places=2 1000 tax+ back", "1,100.", ""},
        {"places=2 99 tax- + 1 =", "91.00", "＝"},
        {"places=2 99 tax- 5", "905.", ""},
        {"2 * 3 = tax+ =", "13.2", "＝"},
    };
    expectDisplayCases(cases);
}

TEST(DeskTax, LeavesMemoryAndGrandTotalAlone) {
    DeskRun run;
    run.keys("7 M+ 10 = 1000 tax+ tax+ tax+");
    run.keys("RM");
    EXPECT_EQ(run.display(), "7.");
    run.keys("GT");
    EXPECT_EQ(run.display(), "10.");
}

TEST(DeskTax, BeepsOnAnErrorDisplayAndChangesNothing) {
    for (const char* keys : {"999999999999 + 1 =", "5 / 0 +", "4 neg sqrt"}) {
        DeskRun run;
        run.keys(keys);
        const DeskDisplay before = run.engine.display();
        run.keys("tax+");
        EXPECT_TRUE(run.engine.beeped()) << keys;
        EXPECT_EQ(run.engine.display().display, before.display) << keys;
        EXPECT_EQ(run.engine.display().operatorIndicator, before.operatorIndicator) << keys;
        run.keys("tax-");
        EXPECT_TRUE(run.engine.beeped()) << keys;
        run.keys("C 5");
        EXPECT_FALSE(run.engine.beeped()) << keys;
    }
}

} // namespace
} // namespace vizadivu
