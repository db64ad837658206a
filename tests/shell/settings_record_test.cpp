/*
 * Tests the window-settings record kept in a one-line comma-separated file. Loading creates the
 * file with defaults when it is absent, and rejects, without touching it, any file it cannot
 * understand in full. Saving keeps the reserved fields byte for byte and merges with what another
 * copy of the program wrote meanwhile. Start-up moves an unreadable file aside under a name
 * stamped from the clock, and the clamping helpers keep windows on the screen. Each test works in
 * a fresh TempFolder.
 */
#include "common/atomic_file.h"
#include "shell/settings_record.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace vizadivu {
namespace {

// Reads the raw bytes, so the CRLF ending and the reserved fields are compared exactly as stored.
std::string bytesOf(const std::filesystem::path& path) {
    return *readWholeFile(path).bytes;
}

TEST(Settings, MissingFileIsCreatedWithTheDefaults) {
    TempFolder folder;
    const auto file = folder.path() / "DIZOD.DAT";
    const auto settings = loadSettings(file);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->left, 120);
    EXPECT_EQ(settings->top, 120);
    EXPECT_EQ(settings->layout, 0);
    // A missing file is also written: left, top and layout, then four empty reserved fields and
    // CRLF.
    EXPECT_EQ(bytesOf(file), "120,120,0,,,,\r\n");
}

TEST(Settings, ReservedFieldsAreWrittenBackAsRead) {
    TempFolder folder;
    const auto file = folder.path() / "DIZOD.DAT";
    // The reserved fields hold a quoted string, a number, an empty field and bare text, and top
    // has a fraction, so positions are not read as whole numbers only.
    std::ofstream(file, std::ios::binary) << "300,450.5,1,\"x\",7,,abc\r\n";
    auto settings = loadSettings(file);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->top, 450.5);
    EXPECT_EQ(settings->layout, 1);
    settings->left = 0;
    ASSERT_TRUE(saveSettings(file, *settings));
    // Only left changed: 450.5 is written back as it was read, and so are the four reserved
    // fields.
    EXPECT_EQ(bytesOf(file), "0,450.5,1,\"x\",7,,abc\r\n");
}

TEST(Settings, UnreadableFilesStopTheLoad) {
    // Each content must be rejected: empty, too few fields, non-numbers, nan, inf, 1e300, -1000001
    // (one past the limit that PositionsUpToAMillionTwipsAreTaken accepts), an empty layout, an
    // eighth field, a second line, or a megabyte after the line.
    const std::string broken[] = {"", "120,120\r\n", "abc,120,0,,,,\r\n", "120,120,,,,,\r\n",
                                  "nan,120,0,,,,\r\n", "120,inf,0,,,,\r\n", "1e300,120,0,,,,\r\n",
                                  "120,-1000001,0,,,,\r\n", "120,120,nan,,,,\r\n",
                                  // Understood only in part: a save would drop the rest.
                                  "120,120,0,,,,,\r\n", "120,120,0,,,,\r\n120,120,0,,,,\r\n",
                                  "120,120,0,,,,\r\n" + std::string(1 << 20, 'x')};
    for (const std::string& content : broken) {
        TempFolder folder;
        const auto file = folder.path() / "DIZOD.DAT";
        std::ofstream(file, std::ios::binary) << content;
        // Shows at most 40 characters, since the last case is over a megabyte long.
        EXPECT_FALSE(loadSettings(file)) << '"' << content.substr(0, 40) << '"';
        EXPECT_EQ(bytesOf(file), content) << "a broken file is left as it is";
    }
}

// Two copies of the program on one folder: a save keeps the layout and the reserved fields
// that the other copy stored, unless this copy changed them itself; the position is always
// the saving window's own.
TEST(Settings, TwoCopiesOnOneFolderKeepEachOthersLayout) {
    TempFolder folder;
    const auto file = folder.path() / "DIZOD.DAT";
    // The first load creates the file with the defaults, and the second reads them back, as two
    // copies starting on an empty folder would.
    auto mine = loadSettings(file);
    auto other = loadSettings(file);
    ASSERT_TRUE(mine && other);

    other->layout = 1;
    ASSERT_TRUE(saveSettings(file, *other));
    mine->left = 900;
    mine->top = 300;
    ASSERT_TRUE(saveSettings(file, *mine));
    // This copy never changed layout, so the other copy's 1 survives, while the position is this
    // copy's own 900,300.
    EXPECT_EQ(bytesOf(file), "900,300,1,,,,\r\n");

    other->layout = 0;
    ASSERT_TRUE(saveSettings(file, *other));
    // The other copy set layout 0 itself, so its own value wins, and 120,120 is the position it
    // loaded.
    EXPECT_EQ(bytesOf(file), "120,120,0,,,,\r\n") << "the other copy changed its layout itself";

    std::ofstream(file, std::ios::binary) << "5,5,1,\"kept\",,,\r\n";
    // Written behind both copies' backs: layout 1 and "kept" come from the file, since this copy
    // changed neither, but 5,5 gives way to its own position.
    ASSERT_TRUE(saveSettings(file, *mine));
    EXPECT_EQ(bytesOf(file), "900,300,1,\"kept\",,,\r\n");

    // A file that cannot be read now is not replaced unseen: the save fails.
    std::ofstream(file, std::ios::binary) << "5,5,1,,,,,extra\r\n";
    EXPECT_FALSE(saveSettings(file, *mine));
    EXPECT_EQ(bytesOf(file), "5,5,1,,,,,extra\r\n");
}

TEST(Settings, PositionsUpToAMillionTwipsAreTaken) {
    TempFolder folder;
    const auto file = folder.path() / "DIZOD.DAT";
    // Both limits are accepted at once, and so is layout 7.
    std::ofstream(file, std::ios::binary) << "-1000000,1000000,7,,,,\r\n";
    const auto settings = loadSettings(file);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->left, -1000000);
    EXPECT_EQ(settings->top, 1000000);
}

TEST(Settings, StartUpSetsAnUnreadableFileAsideAndSaysSo) {
    TempFolder folder;
    FakeClock clock;
    const auto file = folder.path() / "DIZOD.DAT";
    std::ofstream(file, std::ios::binary) << "nan,120,0,,,,\r\n";
    // The fake clock's starting time becomes the suffix of the set-aside name checked below.
    const SettingsStart start = startSettings(file, clock);
    EXPECT_FALSE(start.settings);
    EXPECT_NE(start.notice.find("DIZOD.DAT"), std::string::npos);
    // The file is moved aside, not copied, so the next start sees no file.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(bytesOf(folder.path() / "DIZOD.DAT.unreadable-20261212-090000"), "nan,120,0,,,,\r\n");

    // The next start finds no file: defaults, silently.
    const SettingsStart next = startSettings(file, clock);
    // With the file gone, the defaults are created again, and the notice is empty.
    ASSERT_TRUE(next.settings);
    EXPECT_EQ(next.settings->left, 120);
    EXPECT_TRUE(next.notice.empty());
}

TEST(Settings, OffKeepsTheWindowOnTheScreen) {
    // Screen 19200 × 14400 twips; the small window is 3240 × 4740.
    const struct {
        double left, top, expectedLeft, expectedTop;
    } cases[] = {
        {500, 700, 500, 700},
        {-300, -50, 0, 0},
        {17000, 700, 19200 - 3240, 700},
        {500, 10000, 500, 14400 - 4740 - 600},
        {19000, 14000, 19200 - 3240, 14400 - 4740 - 600},
        {19200 - 3240, 14400 - 4740, 19200 - 3240, 14400 - 4740},
    };
    // Left may reach 19200 − 3240 = 15960. A top of 9660 ends the window exactly at the bottom and
    // is kept, but 10000 would overrun it and is pulled back to 14400 − 4740 − 600 = 9060.
    // Negative values become 0.
    for (const auto& c : cases) {
        const SettingsRecord clamped =
            clampedToScreen(SettingsRecord{}, {c.left, c.top, 3240, 4740}, 19200, 14400);
        EXPECT_EQ(clamped.left, c.expectedLeft) << c.left << "," << c.top;
        EXPECT_EQ(clamped.top, c.expectedTop) << c.left << "," << c.top;
    }
}

TEST(Settings, ToolWindowsStayShortOfTheRightEdge) {
    // A left is kept while left + 5000 ≤ 19200: 14200 is kept, but 14201 moves to 19200 − 5000 −
    // 20 = 14180. Negative lefts are left alone.
    EXPECT_EQ(toolWindowLeft(1000, 5000, 19200), 1000);
    EXPECT_EQ(toolWindowLeft(14200, 5000, 19200), 14200);
    EXPECT_EQ(toolWindowLeft(14201, 5000, 19200), 19200 - 5000 - 20);
    EXPECT_EQ(toolWindowLeft(-500, 5000, 19200), -500);
}

} // namespace
} // namespace vizadivu
