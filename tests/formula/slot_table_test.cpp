/*
 * Tests the in-memory table of 26 lettered slots and the slot file it is saved to. Each SlotTable
 * entry is a head such as "C: " followed by a formula. The file tests write with writeSlotFile and
 * read back with readSlotFile or loadSlotFile. readSlotFile reports Ok for 26 entries, Missing for
 * no file and Failed otherwise; loadSlotFile also fails on anything after the 26th entry.
 */
#include "common/atomic_file.h"
#include "formula/slot_file.h"
#include "formula/slot_table.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace vizadivu {
namespace {

// Builds the exact bytes of an empty table: 26 lines, each a quoted bare head ended by CRLF, 7
// bytes each and 182 in all.
std::string bareHeadsFile() {
    std::string text;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        text += std::string("\"") + letter + ": \"\r\n";
    }
    return text;
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    // Binary mode writes the CRLF endings as given, so the reader sees exactly these bytes.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(SlotTable, KeepsHeadAndFormulaOfEachEntry) {
    SlotTable slots;
    EXPECT_EQ(slots.entry(0), "A: ");
    EXPECT_EQ(slots.entry(25), "Z: ");
    slots.store(2, "58*3");
    EXPECT_EQ(slots.entry(2), "C: 58*3");
    EXPECT_EQ(slots.formula(2), "58*3");
    // head counts characters from the start of the entry: 3 keeps the space after the colon, 2
    // stops at the colon.
    EXPECT_EQ(slots.head(2, 3), "C: ");
    EXPECT_EQ(slots.head(2, 2), "C:");
    EXPECT_EQ(slots.formulas()[2], "58*3");
    EXPECT_EQ(slots.formulas()[3], "");
    EXPECT_EQ(slots.nonEmptyEntries(), std::vector<std::string>{"C: 58*3"});
    // Storing an empty formula returns the slot to its bare head, and nonEmptyEntries then drops
    // it.
    slots.store(2, "");
    EXPECT_EQ(slots.entry(2), "C: ");
    EXPECT_TRUE(slots.nonEmptyEntries().empty());
}

TEST(SlotTable, CountsHeadsInCharactersNotBytes) {
    SlotTable slots;
    // Each of the two head characters is three bytes in UTF-8, yet the formula still starts at the
    // fourth character, and head(0, 2) returns both characters whole; the slots not given keep
    // their bare heads.
    slots.assign({"あい: 1+1"});
    EXPECT_EQ(slots.formula(0), " 1+1");
    EXPECT_EQ(slots.head(0, 2), "あい");
    EXPECT_EQ(slots.entry(1), "B: ");
}

TEST(SlotFile, WritesQuotedEntriesAndReadsThemBack) {
    TempFolder folder;
    const auto path = folder.path() / "DATT.DAT";
    SlotTable slots;
    ASSERT_TRUE(writeSlotFile(path, slots));
    EXPECT_EQ(*readWholeFile(path).bytes, bareHeadsFile());

    slots.store(0, "1+1");
    // A comma inside a formula must not split the quoted value, and non-ASCII text must survive
    // the round trip.
    slots.store(2, "58*3,5");
    slots.store(25, "√２");
    ASSERT_TRUE(writeSlotFile(path, slots));
    const SlotFileContents contents = readSlotFile(path);
    ASSERT_EQ(contents.status, ReadStatus::Ok);
    EXPECT_EQ(contents.entries,
              std::vector<std::string>(slots.entries().begin(), slots.entries().end()));
}

TEST(SlotFile, ReadsValuesWhateverLinesTheyStandOn) {
    TempFolder folder;
    const auto path = folder.path() / "x.DAT";
    // Two values share the first line, so C to Z still land at indexes 2 to 25; readSlotFile
    // ignores the 27th value and stays Ok.
    std::string text = "\"A: 1+1\",\"B: 2\"\r\n";
    for (char letter = 'C'; letter <= 'Z'; ++letter) {
        text += std::string("\"") + letter + ": \"\r\n";
    }
    writeText(path, text + "\"extra\"\r\n");
    const SlotFileContents contents = readSlotFile(path);
    ASSERT_EQ(contents.status, ReadStatus::Ok);
    ASSERT_EQ(contents.entries.size(), 26u);
    EXPECT_EQ(contents.entries[0], "A: 1+1");
    EXPECT_EQ(contents.entries[1], "B: 2");
    EXPECT_EQ(contents.entries[25], "Z: ");
}

// DATT.DAT with anything after its 26 entries would lose it at the next save: it is set
// aside whole and the user told, as every data file the program reads only in part.
TEST(SlotFile, ASlotFileWithMoreThanItsEntriesIsSetAside) {
    const std::string tails[] = {",\"x\"\r\n", "\"extra\"\r\n", std::string(1 << 20, 'x')};
    for (const std::string& tail : tails) {
        TempFolder folder;
        FakeClock clock;
        const auto path = folder.path() / "DATT.DAT";
        // The last CRLF is cut so the comma tail joins the Z line, while the other tails start on
        // a new line.
        const std::string text = bareHeadsFile().substr(0, bareHeadsFile().size() - 2) +
                                 (tail.starts_with(",") ? "" : "\r\n") + tail;
        writeText(path, text);
        const SlotFileLoad load = loadSlotFile(path, clock);
        EXPECT_EQ(load.contents.status, ReadStatus::Failed) << tail.substr(0, 10);
        EXPECT_EQ(load.contents.entries.size(), 26u) << "the good entries are kept";
        // The notice names the set-aside copy, whose suffix comes from the test clock, and the
        // copy keeps the text byte for byte.
        EXPECT_NE(load.notice.find("DATT.DAT.unreadable-20261212-090000"), std::string::npos);
        EXPECT_EQ(readWholeFile(folder.path() / "DATT.DAT.unreadable-20261212-090000").bytes, text);
    }
    TempFolder folder;
    FakeClock clock;
    writeText(folder.path() / "DATT.DAT", bareHeadsFile());
    EXPECT_EQ(loadSlotFile(folder.path() / "DATT.DAT", clock).contents.status, ReadStatus::Ok);
}

TEST(SlotFile, TellsMissingShortAndUnreadableFilesApart) {
    TempFolder folder;
    EXPECT_EQ(readSlotFile(folder.path() / "none.DAT").status, ReadStatus::Missing);
    // A short file fails but still returns the entries it could read.
    writeText(folder.path() / "short.DAT", "\"A: 7\"\r\n\"B: 8\"\r\n");
    const SlotFileContents shortFile = readSlotFile(folder.path() / "short.DAT");
    EXPECT_EQ(shortFile.status, ReadStatus::Failed);
    EXPECT_EQ(shortFile.entries, (std::vector<std::string>{"A: 7", "B: 8"}));
    // A folder where the file should be reads as Failed, not Missing.
    EXPECT_EQ(readSlotFile(folder.path()).status, ReadStatus::Failed);
    EXPECT_FALSE(writeSlotFile(folder.path() / "no-such-folder" / "x.DAT", SlotTable()));
}

} // namespace
} // namespace vizadivu
