/*
 * Checks the tape file format and its reader. A file starts with count, total and top row,
 * separated by commas and possibly spread over lines. One amount per line follows, then an
 * optional tax part headed by a quoted Shift_JIS marker with two choice fields and one class per
 * row. Each test gets a fresh active tape and a file path in a temporary folder; savedBytes writes
 * the tape's contents there and returns the raw bytes.
 */
#include "common/atomic_file.h"
#include "support/temp_folder.h"
#include "tape/adding_tape.h"
#include "tape/tape_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vizadivu {
namespace {

// "税率別" as the file holds it, in Shift_JIS.
#define SJIS_TAX_MARKER "\x90\xC5\x97\xA6\x95\xCA"

class TapeFileTest : public ::testing::Test {
  protected:
    // The tape is made active before any test body enters, appends or loads rows.
    TapeFileTest() { tape.becomeActive(); }

    // A failed read gives a fixed text, so the test shows a plain mismatch instead of an empty
    // optional.
    std::string savedBytes() {
        EXPECT_TRUE(writeTapeFile(file, tape.fileContents()));
        return readWholeFile(file).bytes.value_or("(unreadable)");
    }

    void writeBytes(const std::string& bytes) { ASSERT_TRUE(writeFileAtomically(file, bytes)); }

    TempFolder folder;
    std::filesystem::path file = folder.path() / "TAPE.KSN";
    TapeMemory memory;
    AddingTape tape{memory};
};

TEST_F(TapeFileTest, WritesCountTotalTopRowThenTheAmounts) {
    for (const char* entry : {"1000", "250.5", "-20"}) {
        tape.enter(entry);
    }
    // The header is count 3, total 1000 + 250.5 − 20 = 1230.5, top row 1, and every line ends in
    // CRLF.
    EXPECT_EQ(savedBytes(), "3,1230.5,1\r\n1000\r\n250.5\r\n-20\r\n");
}

TEST_F(TapeFileTest, WritesEmptyFieldsUntilTheFirstEntryAndZerosAfterAClear) {
    // Before any entry, count and total are unset and written as empty fields; a clear sets them
    // to zero.
    EXPECT_EQ(savedBytes(), ",,1\r\n");
    tape.enter("5");
    tape.clear();
    EXPECT_EQ(savedBytes(), "0,0,1\r\n");
}

TEST_F(TapeFileTest, WritesPlainDecimalsWithoutExponents) {
    for (double amount : {0.5, -0.25, 0.0000001, 1e20}) {
        tape.append(amount);
    }
    // Amounts are written in full decimal form, so 1e20 becomes 21 digits and 0.0000001 keeps its
    // leading zeros.
    EXPECT_EQ(savedBytes(), "4,100000000000000000000,1\r\n0.5\r\n-0.25\r\n0.0000001\r\n"
                            "100000000000000000000\r\n");
}

TEST_F(TapeFileTest, TwentyFiveRowsAreSavedWithTopRowSixteen) {
    for (int i = 0; i < 25; ++i) {
        tape.enter("2");
    }
    // The top row is the count minus 9 (25 − 9 = 16), matching the 1000-row file with top row 991.
    EXPECT_EQ(savedBytes().substr(0, 9), "25,50,16\r");
}

TEST_F(TapeFileTest, RoundTripRestoresEveryRowAndTheTotal) {
    // These values cover extreme exponents, a repeating fraction and zero, and the written text
    // must read back as exactly the same doubles.
    for (double amount : {0.1, 1.0 / 3, -1234567.891, 1e-300, 1.7e300, 0.0}) {
        tape.append(amount);
    }
    ASSERT_TRUE(writeTapeFile(file, tape.fileContents()));
    const std::optional<TapeFileContents> read = readTapeFile(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, tape.fileContents());

    tape.clear();
    ASSERT_TRUE(tape.load(*read));
    EXPECT_EQ(tape.count(), 6);
    EXPECT_DOUBLE_EQ(tape.amount(2), 1.0 / 3);
    // previous() reports false on a freshly loaded tape.
    EXPECT_FALSE(tape.previous());
}

TEST_F(TapeFileTest, UnsetFieldsSurviveARoundTrip) {
    ASSERT_TRUE(writeTapeFile(file, tape.fileContents()));
    EXPECT_EQ(readTapeFile(file), tape.fileContents());
}

struct ReadCase {
    const char* name;
    const char* bytes;
    std::optional<TapeFileContents> expected;
};

// The file reader accepts blanks, exponents and bare leading points that typed entries refuse. It
// ignores rows beyond the count but refuses a file with fewer rows. It also refuses counts outside
// 0 to 1000, non-numeric or non-finite fields, a top row beyond the tape, and a tax part with a
// bad class, a bad choice or too few classes.
TEST_F(TapeFileTest, ReadsAnyNumberFormAndRefusesWhatIsNoTape) {
    const std::vector<double> none;
    const ReadCase cases[] = {
        {"classic form", "3,1230.5,1\r\n1000\r\n250.5\r\n-20\r\n",
         TapeFileContents{3, 1230.5, 1, {1000, 250.5, -20}, {}, {}}},
        {"no zero before the point, exponents, blanks", " 2 , .75E+1 ,1\r\n-.25\r\n 8.0 \r\n",
         TapeFileContents{2, 7.5, 1, {-0.25, 8}, {}, {}}},
        {"line feeds only, no last line end", "1,5,1\n5", TapeFileContents{1, 5, 1, {5}, {}, {}}},
        {"fields across lines", "2\r\n3,1\r\n1,2\r\n", TapeFileContents{2, 3, 1, {1, 2}, {}, {}}},
        {"blank lines skipped", "1,4,1\r\n\r\n4\r\n", TapeFileContents{1, 4, 1, {4}, {}, {}}},
        {"rows past the count ignored", "1,4,1\r\n4\r\n9\r\n",
         TapeFileContents{1, 4, 1, {4}, {}, {}}},
        {"unset count and total", ",,1\r\n",
         TapeFileContents{std::nullopt, std::nullopt, 1, none, {}, {}}},
        {"empty file", "", std::nullopt},
        {"too few fields", "3,1230.5\r\n", std::nullopt},
        {"fewer amounts than the count", "3,6,1\r\n1\r\n2\r\n", std::nullopt},
        {"count above the capacity", "1001,1,992\r\n", std::nullopt},
        {"negative count", "-1,0,1\r\n", std::nullopt},
        {"fractional count", "1.5,2,1\r\n2\r\n", std::nullopt},
        {"text count", "\"3\",6,1\r\n1\r\n2\r\n3\r\n", std::nullopt},
        {"word amount", "1,6,1\r\nsix\r\n", std::nullopt},
        {"infinite total", "1,inf,1\r\n1\r\n", std::nullopt},
        {"not a number amount", "1,1,1\r\nnan\r\n", std::nullopt},
        {"total beyond a double", "1,1e999,1\r\n1\r\n", std::nullopt},
        {"top row beyond the tape", "1,1,5000\r\n1\r\n", std::nullopt},
        {"binary bytes", "\x82\xa0\xff,\x01\r\n", std::nullopt},
        {"tax classes and choices",
         "2,300,1\r\n100\r\n200\r\n\"" SJIS_TAX_MARKER "\",1,2\r\n8\r\n0\r\n",
         TapeFileContents{2,
                          300,
                          1,
                          {100, 200},
                          {TaxClass::Reduced, TaxClass::Exempt},
                          {TaxInclusion::Included, TaxRounding::Up}}},
        {"tax part damaged", "1,1,1\r\n1\r\n\"" SJIS_TAX_MARKER "\",0,0\r\n5\r\n", std::nullopt},
        {"tax part cut short", "2,2,1\r\n1\r\n1\r\n\"" SJIS_TAX_MARKER "\",0,0\r\n8\r\n",
         std::nullopt},
        {"tax choice out of range", "1,1,1\r\n1\r\n\"" SJIS_TAX_MARKER "\",2,0\r\n8\r\n",
         std::nullopt},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(c.bytes);
        EXPECT_EQ(readTapeFile(file), c.expected);
    }
}

// The tax part is written only when some row class or tax choice differs from the default (all 10
// %, choices 0,0). Classes are written as 10 or 8, and setTaxClass numbers rows from 1, so row 2
// is the 500.
TEST_F(TapeFileTest, TaxClassesAndChoicesAreKeptOnlyWhenTheyDifferFromToday) {
    tape.enter("1000");
    tape.setNextClass(TaxClass::Reduced);
    tape.enter("500");
    tape.setNextClass(TaxClass::Standard);
    tape.enter("200");
    EXPECT_EQ(savedBytes(),
              "3,1700,1\r\n1000\r\n500\r\n200\r\n\"" SJIS_TAX_MARKER "\",0,0\r\n10\r\n8\r\n10\r\n");
    const std::optional<TapeFileContents> read = readTapeFile(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, tape.fileContents());

    tape.setTaxClass(2, TaxClass::Standard);
    EXPECT_EQ(savedBytes(), "3,1700,1\r\n1000\r\n500\r\n200\r\n") << "all 10 %: as today";
    tape.setTaxChoices({TaxInclusion::Excluded, TaxRounding::Half});
    EXPECT_EQ(savedBytes(), "3,1700,1\r\n1000\r\n500\r\n200\r\n\"" SJIS_TAX_MARKER
                            "\",0,1\r\n10\r\n10\r\n10\r\n");

    TapeMemory otherMemory;
    AddingTape other{otherMemory};
    other.becomeActive();
    ASSERT_TRUE(other.load(*readTapeFile(file)));
    EXPECT_EQ(other.taxChoices().rounding, TaxRounding::Half);
    EXPECT_EQ(other.taxClass(2), TaxClass::Standard);
    // A tape filled by load counts as saved.
    EXPECT_FALSE(other.hasUnsavedRows());
}

TEST_F(TapeFileTest, StoredTotalThatDisagreesIsReplacedByTheSumOfTheRows) {
    TapeFileContents damaged{3, 999, 1, {100, 200, 300}, {}, {}};
    // The stored 999 disagrees with the row sum 600, so it is replaced and explained. 0.1 + 0.2
    // differs from 0.3 only by rounding, so the stored 0.3 is kept silently, and an unset total
    // stays unset.
    EXPECT_EQ(reconcileTapeTotal(damaged),
              "ファイルの合計 999. が各行の合計 600. と合わないため、各行の合計を表示します！");
    EXPECT_EQ(damaged.total, 600);
    TapeFileContents rounded{2, 0.3, 1, {0.1, 0.2}, {}, {}};
    EXPECT_EQ(reconcileTapeTotal(rounded), "");
    EXPECT_EQ(rounded.total, 0.3);
    TapeFileContents unset{std::nullopt, std::nullopt, 1, {}, {}, {}};
    EXPECT_EQ(reconcileTapeTotal(unset), "");
    EXPECT_FALSE(unset.total);
}

TEST_F(TapeFileTest, MissingFileIsRefused) {
    EXPECT_FALSE(readTapeFile(folder.path() / "NO.KSN"));
}

// A file chosen in the open dialog that is no regular file: refused at once, never waited on.
TEST_F(TapeFileTest, FifoAndDevicesAreRefusedWithoutBlocking) {
    // A FIFO with no writer, a device and a folder must each be refused without the read waiting
    // on them.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(readTapeFile(file));
    EXPECT_FALSE(readTapeFile("/dev/zero"));
    EXPECT_FALSE(readTapeFile(folder.path()));
}

TEST_F(TapeFileTest, ThousandRowFileLoadsIntoAFullTape) {
    // 1000 rows fill the tape to capacity, so the next entry is turned away as Full.
    std::string bytes = "1000,1000,991\r\n";
    for (int i = 0; i < 1000; ++i) {
        bytes += "1\r\n";
    }
    writeBytes(bytes);
    const std::optional<TapeFileContents> read = readTapeFile(file);
    ASSERT_TRUE(read);
    ASSERT_TRUE(tape.load(*read));
    EXPECT_EQ(tape.count(), 1000);
    EXPECT_EQ(tape.enter("1"), AddingTape::EnterOutcome::Full);
}

} // namespace
} // namespace vizadivu
