/*
 * Tests the tax rate. parseTaxRate reads a rate from text, taxRateText writes it back, and
 * saveTaxRate and loadTaxRate keep it in a file in a temporary folder. A fake clock fixes the name
 * given to a file that cannot be read and is set aside.
 */
#include "calc/tax_rate.h"
#include "common/atomic_file.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(TaxRateText, TakesZeroToNinetyNineWithTwoDecimals) {
    // Accepted: 0 to 99.99 with at most two decimals, surrounding blanks, full-width digits and
    // point, a leading zero and a trailing point. A leading point, comma, sign, exponent or
    // percent is refused.
    const std::pair<const char*, double> good[] = {
        {"10", 10}, {"8", 8},         {"0", 0},        {"99.99", 99.99}, {"12.5", 12.5},
        {"5.", 5},  {" 7.25 ", 7.25}, {"０．５", 0.5}, {"08", 8},
    };
    for (const auto& [text, rate] : good) {
        EXPECT_EQ(parseTaxRate(text), rate) << text;
    }
    for (const char* bad :
         {"", " ", "100", "-1", "1.234", ".5", "1,5", "abc", "10%", "1e1", "1..2", "nan"}) {
        EXPECT_EQ(parseTaxRate(bad), std::nullopt) << bad;
    }
}

TEST(TaxRateText, WritesTheRateWithoutNeedlessZeros) {
    EXPECT_EQ(taxRateText(10), "10");
    EXPECT_EQ(taxRateText(12.5), "12.5");
    EXPECT_EQ(taxRateText(0.05), "0.05");
}

class TaxRateFileTest : public testing::Test {
  protected:
    std::filesystem::path file() const { return folder.path() / kTaxRateFileName; }
    std::filesystem::path keptName() const {
        return folder.path() / "ZEIRITU.DAT.unreadable-20261213-093005";
    }
    // Fixes the fake clock so the set-aside name in keptName is known; the second argument is the
    // time of day in milliseconds.
    void SetUp() override { clock.set({2026, 12, 13}, ((9 * 60 + 30) * 60 + 5) * 1000); }

    TempFolder folder;
    FakeClock clock;
};

TEST_F(TaxRateFileTest, MissingMeansTheStandardRateWithoutAWord) {
    const TaxRateFile loaded = loadTaxRate(file(), clock);
    EXPECT_EQ(loaded.rate, 10);
    EXPECT_EQ(loaded.notice, "");
}

TEST_F(TaxRateFileTest, KeepsTheRateAcrossRuns) {
    for (double rate : {8.0, 12.5, 0.0, 99.99}) {
        ASSERT_TRUE(saveTaxRate(file(), rate));
        const TaxRateFile loaded = loadTaxRate(file(), clock);
        EXPECT_EQ(loaded.rate, rate);
        EXPECT_EQ(loaded.notice, "");
    }
    // Only the last save remains, written as the rate text followed by CRLF.
    EXPECT_EQ(readWholeFile(file()).bytes, "99.99\r\n");
}

TEST_F(TaxRateFileTest, UnreadableMeansTheStandardRateAndIsSetAside) {
    for (const char* bytes : {"", "abc\r\n", "120\r\n", "8,10\r\n", "8\r\n10\r\n", "\"8\"\r\n",
                              "1.234\r\n", "-5\r\n"}) {
        ASSERT_TRUE(writeFileAtomically(file(), bytes));
        const TaxRateFile loaded = loadTaxRate(file(), clock);
        EXPECT_EQ(loaded.rate, 10) << bytes;
        EXPECT_TRUE(loaded.notice.ends_with("！")) << bytes;
        // The bad file is moved rather than copied: it is gone under its own name, and its bytes,
        // even an empty file's, sit unchanged under keptName.
        EXPECT_FALSE(std::filesystem::exists(file())) << bytes;
        EXPECT_EQ(readWholeFile(keptName()).bytes, bytes);
        // Removed so that the next case, at the same clock time, can set its file aside under the
        // same name.
        std::filesystem::remove(keptName());
        // Told once: the next start finds no file.
        EXPECT_EQ(loadTaxRate(file(), clock).notice, "") << bytes;
    }
}

TEST_F(TaxRateFileTest, FailedSaveSaysSo) {
    // Saving into a folder that does not exist makes saveTaxRate return false.
    EXPECT_FALSE(saveTaxRate(folder.path() / "missing-folder" / kTaxRateFileName, 8));
}

} // namespace
} // namespace vizadivu
