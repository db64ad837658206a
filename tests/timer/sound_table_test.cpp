/*
 * Tests how SoundTable loads, saves and recovers its ten-entry table file, using a fresh temporary
 * folder and a fake clock from the SoundTableTest fixture. A missing file is replaced by the
 * defaults, written in Shift_JIS with CRLF line ends. A saved table reads back equal to what was
 * saved. A corrupt file is set aside with a notice and replaced by the defaults, while a path that
 * cannot be read makes load fail. Folders that Shift_JIS cannot spell, or whose path holds a
 * double quote, get UTF-8 or beeping defaults.
 */
#include "common/atomic_file.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"
#include "timer/sound_table.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace vizadivu {
namespace {

// Returns the raw bytes, or a marker text when the file cannot be read, so a failed read shows up
// as a mismatch in the comparison instead of stopping the test.
std::string fileBytes(const std::filesystem::path& path) {
    return readWholeFile(path).bytes.value_or("<unreadable>");
}

// Each test gets its own empty folder and a table that has not yet been loaded; the fake clock is
// handed to every load.
class SoundTableTest : public ::testing::Test {
  protected:
    // The table file sits directly in the folder that is passed to load and save.
    std::filesystem::path tableFile() const { return folder.path() / "ONGENDATA.DAT"; }
    std::string inFolder(const std::string& name) const { return (folder.path() / name).string(); }

    TempFolder folder;
    FakeClock clock;
    SoundTable table;
};

// With no file present, load succeeds, fills the table and writes it: entries 1 to 8 point to a
// WAV in the folder, and 9 and 10 are "BP" with an empty file field, each line ending in CRLF.
TEST_F(SoundTableTest, MissingFileIsCreatedWithTheDefaultsInShiftJis) {
    ASSERT_TRUE(table.load(folder.path(), clock).ok);

    const std::string dir = folder.path().string();
    // Names and file names in Shift_JIS: 時間, 時間ですよ, ﾍﾞﾙ, ｻｲﾚﾝ, 鐘, 宇宙, 汽笛.
    const std::string expected =
        "1,\"RING1\",\"" + dir + "/RING1.WAV\"\r\n" + "2,\"RING2\",\"" + dir + "/RING2.WAV\"\r\n" +
        "3,\"\x8E\x9E\x8A\xD4\",\"" + dir + "/\x8E\x9E\x8A\xD4\x82\xC5\x82\xB7\x82\xE6.WAV\"\r\n" +
        "4,\"\xCD\xDE\xD9\",\"" + dir + "/\xCD\xDE\xD9.WAV\"\r\n" + "5,\"\xBB\xB2\xDA\xDD\",\"" +
        dir + "/\xBB\xB2\xDA\xDD.WAV\"\r\n" + "6,\"\x8F\xE0\",\"" + dir + "/\x8F\xE0.WAV\"\r\n" +
        "7,\"\x89\x46\x92\x88\",\"" + dir + "/\x89\x46\x92\x88.WAV\"\r\n" +
        "8,\"\x8B\x44\x93\x4A\",\"" + dir + "/\x8B\x44\x93\x4A.WAV\"\r\n" +
        "9,\"BP\",\"\"\r\n"
        "10,\"BP\",\"\"\r\n";
    EXPECT_EQ(fileBytes(tableFile()), expected);

    // The table in memory must equal a freshly built defaults table, and entry 3 reads back as the
    // same text as this source's own literals, not as raw Shift_JIS.
    EXPECT_EQ(table, SoundTable::defaults(folder.path()));
    EXPECT_EQ(table.entry(3), (SoundEntry{3, "時間", inFolder("時間ですよ.WAV")}));
    // Entries 9 and 10 keep only their name and have no file.
    EXPECT_FALSE(table.entry(9).hasFile());
    EXPECT_EQ(table.entry(10).nameText(), "BP");
}

TEST_F(SoundTableTest, SavedTableReadsBackAsWritten) {
    SoundTable edited = SoundTable::defaults(folder.path());
    // Commas inside the quoted name and path, together with non-ASCII text, must survive a save
    // and a load.
    edited.setEntry(2, {2, "朝の鐘, 大", "/home/user/音/bell,1.wav"});
    // Never given a value: written as empty fields, read back as nothing.
    edited.setEntry(5, {5, std::nullopt, std::nullopt});
    // An empty string is different from no value: it is written as two empty quoted fields, while
    // entry 5 is written with bare commas, as the byte search below checks.
    edited.setEntry(6, {6, "", ""});
    ASSERT_TRUE(edited.save(folder.path()));

    ASSERT_TRUE(table.load(folder.path(), clock).ok);
    EXPECT_EQ(table, edited);
    const std::string bytes = fileBytes(tableFile());
    EXPECT_NE(bytes.find("\r\n5,,\r\n6,\"\",\"\"\r\n"), std::string::npos) << bytes;
}

// Each number is on its own line before its quoted name and file; the loader still pairs them, and
// the tenth entry comes out whole.
TEST_F(SoundTableTest, FieldsMaySpreadOverLinesLikeCommas) {
    std::string text;
    for (int k = 1; k <= 10; ++k) {
        text += std::to_string(k) + "\r\n\"N" + std::to_string(k) + "\",\"f" + std::to_string(k) +
                ".wav\"\r\n";
    }
    ASSERT_TRUE(writeFileAtomically(tableFile(), text));
    ASSERT_TRUE(table.load(folder.path(), clock).ok);
    EXPECT_EQ(table.entry(10), (SoundEntry{10, "N10", "f10.wav"}));
}

// A whole, good table of ten entries as the program writes it.
std::string goodTable() {
    std::string text;
    for (int k = 1; k <= kSoundEntryCount; ++k) {
        text += std::to_string(k) + ",\"n" + std::to_string(k) + "\",\"\"\r\n";
    }
    return text;
}

// One corrupt file body, with the name gtest uses for that test instance.
struct CorruptCase {
    const char* name;
    std::string bytes;
};

class CorruptSoundTable : public SoundTableTest,
                          public ::testing::WithParamInterface<CorruptCase> {};

// The file is set aside for the user, who is told so, and the table goes on exactly as
// without a file: the defaults, written to a new file, so no save writes empty entries.
TEST_P(CorruptSoundTable, IsSetAsideAndTheDefaultsTakeOver) {
    ASSERT_TRUE(writeFileAtomically(tableFile(), GetParam().bytes));
    // A value set before loading must not survive: a file that cannot be used resets the whole
    // table, not only the entries that were read.
    table.setEntry(9, {9, "old", "old.wav"});

    const SoundTable::Outcome loading = table.load(folder.path(), clock);
    EXPECT_TRUE(loading.ok);
    EXPECT_EQ(table, SoundTable::defaults(folder.path()));
    // The notice names the set-aside file, whose suffix the test can predict because the clock is
    // fake; that file keeps the corrupt bytes unchanged.
    EXPECT_NE(loading.notice.find("ONGENDATA.DAT.unreadable-20261212-090000"), std::string::npos);
    EXPECT_EQ(fileBytes(folder.path() / "ONGENDATA.DAT.unreadable-20261212-090000"),
              GetParam().bytes);

    // A second load into a fresh table finds the defaults file written by the first one, so it
    // succeeds with no notice.
    SoundTable reread;
    const SoundTable::Outcome again = reread.load(folder.path(), clock);
    EXPECT_TRUE(again.ok);
    EXPECT_TRUE(again.notice.empty()) << "the notice comes once";
    EXPECT_EQ(reread, SoundTable::defaults(folder.path()));
}

// Cases cover a cut-off last line, a text or quoted number, an empty file, a fourth field, a NUL
// or bad byte inside a name, and data after the ten entries; the length 22 keeps the NUL inside
// the string.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptSoundTable,
    ::testing::Values(
        CorruptCase{"Truncated", "1,\"n1\",\"a.wav\"\r\n2,\"n2\",\"b.wav\"\r\n3,\"n3\""},
        CorruptCase{"TextAsNumber", "1,\"n1\",\"\"\r\nx,\"n2\",\"\"\r\n"},
        CorruptCase{"QuotedNumber", "\"1\",\"n1\",\"\"\r\n"}, CorruptCase{"Empty", ""},
        CorruptCase{"NotANumber", "1,\"n1\",\"\"\r\nnan,\"n2\",\"\"\r\n"},
        CorruptCase{"FourFieldsPerLine", "1,\"n1\",\"\",\"x\"\r\n2,\"n2\",\"\",\"x\"\r\n"},
        CorruptCase{"NulByte", std::string("1,\"n1\",\"\"\r\n2,\"n\0\",\"\"\r\n", 22)},
        CorruptCase{"BadByte", "1,\"n1\",\"\"\r\n2,\"\xff\",\"\"\r\n"},
        // Understood only in part: the next save would drop what follows the ten entries.
        CorruptCase{"ExtraField", goodTable().substr(0, goodTable().size() - 2) + ",\"x\"\r\n"},
        CorruptCase{"ExtraLine", goodTable() + "11,\"n11\",\"\"\r\n"},
        CorruptCase{"LongTail", goodTable() + std::string(1 << 20, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

// A directory standing in the file's place cannot be read, so load reports failure and leaves it
// where it is instead of setting it aside.
TEST_F(SoundTableTest, UnreadableFileIsReportedAndNotReplaced) {
    std::filesystem::create_directory(tableFile());
    EXPECT_FALSE(table.load(folder.path(), clock).ok);
    EXPECT_TRUE(std::filesystem::is_directory(tableFile()));
}

// An application folder whose path Shift_JIS cannot spell: the defaults are stored in UTF-8
// and read back unchanged, so alarms 1 to 8 still find their sounds.
TEST_F(SoundTableTest, DefaultsInAFolderShiftJisCannotSpellReadBack) {
    const std::filesystem::path app = folder.path() / "José 😀";
    std::filesystem::create_directory(app);
    ASSERT_TRUE(table.load(app, clock).ok);
    // The file starts with the UTF-8 byte order mark.
    EXPECT_EQ(fileBytes(app / "ONGENDATA.DAT").substr(0, 3), "\xEF\xBB\xBF");
    SoundTable reread;
    ASSERT_TRUE(reread.load(app, clock).ok);
    EXPECT_EQ(reread, SoundTable::defaults(app));
    EXPECT_EQ(reread.entry(1).file, (app / "RING1.WAV").string());
}

// A double quote in the folder's path cannot be stored: those entries beep instead.
TEST_F(SoundTableTest, DefaultsInAFolderWithADoubleQuoteBeep) {
    const std::filesystem::path app = folder.path() / "say \"hi\"";
    const SoundTable defaults = SoundTable::defaults(app);
    // With the quote in the path, every entry lacks a file, the names-only ones included.
    for (int k = 1; k <= kSoundEntryCount; ++k) {
        EXPECT_FALSE(defaults.entry(k).hasFile()) << k;
    }
    std::filesystem::create_directory(app);
    ASSERT_TRUE(table.load(app, clock).ok);
    EXPECT_EQ(table, defaults);
}

TEST_F(SoundTableTest, FolderThatCannotTakeTheFileStillGetsTheDefaults) {
    const std::filesystem::path missingFolder = folder.path() / "gone";
    // The folder does not exist, so no file can be written, yet load still reports success and
    // keeps the defaults in memory.
    EXPECT_TRUE(table.load(missingFolder, clock).ok);
    EXPECT_EQ(table, SoundTable::defaults(missingFolder));
}

// Both backslash and slash count as separators; text without one is returned whole, and an empty
// path gives an empty name.
TEST(FileNamePart, TakesTheTextAfterTheLastSeparator) {
    EXPECT_EQ(fileNamePart("C:\\VIZ\\RING1.WAV"), "RING1.WAV");
    EXPECT_EQ(fileNamePart("/opt/vizadivu/鐘.WAV"), "鐘.WAV");
    EXPECT_EQ(fileNamePart("RING.WAV"), "RING.WAV");
    EXPECT_EQ(fileNamePart(""), "");
}

} // namespace
} // namespace vizadivu
