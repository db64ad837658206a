#include "calc/tax_rate.h"
#include "common/atomic_file.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(TaxRateText, TakesZeroToNinetyNineWithTwoDecimals) {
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

TEST(TaxRateFile, MissingMeansTheStandardRate) {
    TempFolder folder;
    const TaxRateFile loaded = loadTaxRate(folder.path() / kTaxRateFileName);
    EXPECT_EQ(loaded.rate, 10);
    EXPECT_EQ(loaded.state, TaxRateFileState::Missing);
}

TEST(TaxRateFile, KeepsTheRateAcrossRuns) {
    TempFolder folder;
    const auto path = folder.path() / kTaxRateFileName;
    for (double rate : {8.0, 12.5, 0.0, 99.99}) {
        ASSERT_TRUE(saveTaxRate(path, rate));
        const TaxRateFile loaded = loadTaxRate(path);
        EXPECT_EQ(loaded.rate, rate);
        EXPECT_EQ(loaded.state, TaxRateFileState::Read);
    }
    EXPECT_EQ(readWholeFile(path).bytes, "99.99\r\n");
}

TEST(TaxRateFile, UnreadableMeansTheStandardRate) {
    TempFolder folder;
    const auto path = folder.path() / kTaxRateFileName;
    for (const char* bytes : {"", "abc\r\n", "120\r\n", "8,10\r\n", "8\r\n10\r\n", "\"8\"\r\n",
                              "1.234\r\n", "-5\r\n"}) {
        ASSERT_TRUE(writeFileAtomically(path, bytes));
        const TaxRateFile loaded = loadTaxRate(path);
        EXPECT_EQ(loaded.rate, 10) << bytes;
        EXPECT_EQ(loaded.state, TaxRateFileState::Unreadable) << bytes;
    }
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_EQ(loadTaxRate(path).state, TaxRateFileState::Unreadable);
}

TEST(TaxRateFile, FailedSaveSaysSo) {
    TempFolder folder;
    EXPECT_FALSE(saveTaxRate(folder.path() / "missing-folder" / kTaxRateFileName, 8));
}

} // namespace
} // namespace vizadivu
