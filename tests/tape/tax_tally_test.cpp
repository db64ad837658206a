/*
 * Checks the per-rate tax summary. tallyByTaxRate groups taxed rows by class, sums each class and
 * computes its tax once on that sum under the chosen inclusion and rounding. tallyAsTabText prints
 * one line per class that has rows, plus a total line, each giving the class, the summed amount,
 * the tax, the amount before tax and the amount with tax. A tally is refused when an amount cannot
 * be held exactly, and scaledAmountText formats the fixed-point amounts the tally uses.
 */
#include "tape/tax_tally.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

constexpr TaxClass S = TaxClass::Standard;
constexpr TaxClass R = TaxClass::Reduced;
constexpr TaxClass E = TaxClass::Exempt;

struct TallyCase {
    const char* name;
    std::vector<TaxedRow> rows;
    TaxChoices choices;
    const char* lines; // as the probe prints them
};

TEST(TaxTally, ComputesEachClassTaxOnceOnItsTotal) {
    // Default choices add tax on top and cut fractions, as the exact-half case shows: 1,005 × 10%
    // = 100.5 prints as 100.
    const TaxChoices excluded;
    const TaxChoices included{TaxInclusion::Included, TaxRounding::Cut};
    // For 内税 the tax is taken out of the amount. 1,100 at 10% gives 1,100 × 10 / 110 = 100,
    // leaving 1,000; 1,000 at 8% gives 74.07…, which Up rounds to 75, leaving 925.
    const TallyCase cases[] = {
        {"mixed, 外税",
         {{1000, S}, {500, R}, {300, R}, {200, E}},
         excluded,
         "10%\t1,000.\t100.\t1,000.\t1,100.\n8%\t800.\t64.\t800.\t864.\n"
         "対象外\t200.\t0.\t200.\t200.\n合計\t2,000.\t164.\t2,000.\t2,164.\n"},
        {"mixed, 内税",
         {{1100, S}, {1080, R}},
         included,
         "10%\t1,100.\t100.\t1,000.\t1,100.\n8%\t1,080.\t80.\t1,000.\t1,080.\n"
         "合計\t2,180.\t180.\t2,000.\t2,180.\n"},
        {"an exact half cut",
         {{1005, S}},
         excluded,
         "10%\t1,005.\t100.\t1,005.\t1,105.\n合計\t1,005.\t100.\t1,005.\t1,105.\n"},
        {"an exact half rounded",
         {{1005, S}},
         {TaxInclusion::Excluded, TaxRounding::Half},
         "10%\t1,005.\t101.\t1,005.\t1,106.\n合計\t1,005.\t101.\t1,005.\t1,106.\n"},
        {"just under a half rounded",
         {{1004.99, S}},
         {TaxInclusion::Excluded, TaxRounding::Half},
         "10%\t1,004.99\t100.\t1,004.99\t1,104.99\n合計\t1,004.99\t100.\t1,004.99\t1,104.99\n"},
        {"up",
         {{1001, S}},
         {TaxInclusion::Excluded, TaxRounding::Up},
         "10%\t1,001.\t101.\t1,001.\t1,102.\n合計\t1,001.\t101.\t1,001.\t1,102.\n"},
        {"up leaves whole yen alone",
         {{1000, S}},
         {TaxInclusion::Excluded, TaxRounding::Up},
         "10%\t1,000.\t100.\t1,000.\t1,100.\n合計\t1,000.\t100.\t1,000.\t1,100.\n"},
        {"内税 at 8 % rounds the tax of 1,000 (74.07…)",
         {{1000, R}},
         {TaxInclusion::Included, TaxRounding::Up},
         "8%\t1,000.\t75.\t925.\t1,000.\n合計\t1,000.\t75.\t925.\t1,000.\n"},
        {"the tax of the total, never the sum of the rows' taxes",
         {{15, R}, {15, R}, {15, R}},
         {TaxInclusion::Excluded, TaxRounding::Half},
         "8%\t45.\t4.\t45.\t49.\n合計\t45.\t4.\t45.\t49.\n"},
        {"0.1 + 0.2 is exact",
         {{0.1, S}, {0.2, S}, {99.7, S}},
         excluded,
         "10%\t100.\t10.\t100.\t110.\n合計\t100.\t10.\t100.\t110.\n"},
        {"a refund rounds its size",
         {{-1005, S}},
         {TaxInclusion::Excluded, TaxRounding::Half},
         "10%\t-1,005.\t-101.\t-1,005.\t-1,106.\n合計\t-1,005.\t-101.\t-1,005.\t-1,106.\n"},
        {"対象外 only",
         {{300, E}},
         included,
         "対象外\t300.\t0.\t300.\t300.\n合計\t300.\t0.\t300.\t300.\n"},
        {"an empty tape", {}, excluded, "合計\t0.\t0.\t0.\t0.\n"},
    };
    for (const TallyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Three rows of 15 at 8% are taxed as 45 × 8% = 3.6, rounded half up to 4, not as three
        // taxes of 1.2 rounded to 1 each.
        const std::optional<TaxTally> tally = tallyByTaxRate(c.rows, c.choices);
        ASSERT_TRUE(tally);
        // Passing true asks for comma grouping and a trailing point on whole amounts. Classes with
        // no rows, such as 対象外 in the 内税 case, get no line.
        EXPECT_EQ(tallyAsTabText(*tally, true), c.lines);
    }
}

TEST(TaxTally, CopiesWithoutGroupingAndRefusesWhatItCannotHoldExactly) {
    // Without grouping, 1,234.5 × 10% = 123.45 cuts to 123 and 80 × 8% = 6.4 cuts to 6. The total
    // tax of 129 is the sum of the two class taxes.
    const std::optional<TaxTally> tally = tallyByTaxRate({{1234.5, S}, {80, R}}, {});
    ASSERT_TRUE(tally);
    EXPECT_EQ(
        tallyAsTabText(*tally, false),
        "10%\t1234.5\t123\t1234.5\t1357.5\n8%\t80\t6\t80\t86\n合計\t1314.5\t129\t1314.5\t1443.5\n");
    // 1e27 is beyond what the scaled amount holds exactly, so the tally returns nothing.
    EXPECT_FALSE(tallyByTaxRate({{1e27, S}}, {}));
    // Scaled amounts count millionths: 999,999,999,999,999 units times 1,000,000 prints as that
    // many whole units, and −500,000 prints as −0.5.
    EXPECT_EQ(scaledAmountText(ScaledAmount{999999999999999} * 1000000, true),
              "999,999,999,999,999.");
    EXPECT_EQ(scaledAmountText(-500000, true), "-0.5");
}

} // namespace
} // namespace vizadivu
