/*
 * Checks how the four comma-separated numbers in TONESPAN.DAT are loaded and saved. Loading reads
 * the file and writes the defaults 60,30,0,0 when it is missing. When the file cannot be fully
 * understood, loading keeps its bytes under a name carrying the clock's time, rewrites the
 * defaults and returns a notice naming the kept copy. Setting a duration rereads the file, applies
 * the one change and writes all four fields, so two AlarmDurations on one folder keep each other's
 * saves. The duration choice tables map stored seconds to checked menu items and shown texts.
 */
#include "common/atomic_file.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"
#include "timer/alarm_durations.h"
#include "timer/duration_choices.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace vizadivu {
namespace {

class AlarmDurationsTest : public ::testing::Test {
  protected:
    std::filesystem::path durationsFile() const { return folder.path() / "TONESPAN.DAT"; }
    std::string fileText() const {
        // Returns a marker instead of failing when the file cannot be read, so a missing file
        // shows up in the comparison.
        return readWholeFile(durationsFile()).bytes.value_or("<unreadable>");
    }

    // The contents of the files set aside so far, which are then removed.
    std::vector<std::string> takeKeptCopies() const {
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            // Only set-aside copies match this prefix. Removing them lets each loop pass expect
            // exactly one new copy.
            if (entry.path().filename().string().starts_with("TONESPAN.DAT.unreadable-")) {
                copies.push_back(readWholeFile(entry.path()).bytes.value_or("<unreadable>"));
                std::filesystem::remove(entry.path());
            }
        }
        return copies;
    }

    TempFolder folder;
    FakeClock clock;
    AlarmDurations durations;
};

TEST_F(AlarmDurationsTest, ReadsTheFourNumbers) {
    ASSERT_TRUE(writeFileAtomically(durationsFile(), "120,5,7,8.5\r\n"));
    durations.load(folder.path(), clock);
    // The first field is the notice length and the second the countdown length. The last two are
    // kept as read, including the fraction 8.5.
    EXPECT_EQ(durations.fields(), (std::array<double, 4>{120, 5, 7, 8.5}));
    EXPECT_EQ(durations.noticeSeconds(), 120);
    EXPECT_EQ(durations.countdownSeconds(), 5);
}

TEST_F(AlarmDurationsTest, AnyBadFileIsSetAsideAndRewrittenWithTheDefaults) {
    const std::string badFiles[] = {
        "garbage\r\n", "", "60,30,0\r\n", "60,,0,0\r\n", "\"60\",30,0,0\r\n", "nan,30,0,0\r\n",
        "1e999,30,0,0\r\n", std::string("\x81\xFF\x00\x01", 4),
        // Understood only in part: the next save would drop the rest.
        "60,30,0,0,5\r\n", "60,30,0,0\r\n7\r\n", "60,30,0,0\r\n" + std::string(1 << 20, 'x')};
    for (const std::string& bytes : badFiles) {
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 40)));
        // Saving 600 first moves the fields away from the defaults, so the check below proves the
        // bad file reset them.
        durations.setNoticeSeconds(folder.path(), 600, clock);
        ASSERT_TRUE(writeFileAtomically(durationsFile(), bytes));

        const std::string notice = durations.load(folder.path(), clock);

        EXPECT_EQ(durations.fields(), (std::array<double, 4>{60, 30, 0, 0}));
        EXPECT_EQ(fileText(), "60,30,0,0\r\n");
        // The kept copy's name carries the fake clock's date and time.
        EXPECT_NE(notice.find("TONESPAN.DAT.unreadable-20261212-090000"), std::string::npos);
        // The copy holds the bad bytes exactly as they were, however long they are.
        EXPECT_EQ(takeKeptCopies(), std::vector<std::string>{bytes});
    }
}

TEST_F(AlarmDurationsTest, MissingFileIsCreatedSilently) {
    // A missing file brings no notice and no kept copy.
    EXPECT_EQ(durations.load(folder.path(), clock), "");
    EXPECT_EQ(fileText(), "60,30,0,0\r\n");
    EXPECT_TRUE(takeKeptCopies().empty());
}

TEST_F(AlarmDurationsTest, FolderThatCannotTakeTheFileStillGetsTheDefaults) {
    AlarmDurations loaded;
    loaded.setNoticeSeconds(folder.path(), 10, clock);
    // The subfolder does not exist, so the defaults cannot be written, yet they still replace the
    // earlier 10 in memory.
    loaded.load(folder.path() / "gone", clock);
    EXPECT_EQ(loaded.fields(), (std::array<double, 4>{60, 30, 0, 0}));
}

TEST_F(AlarmDurationsTest, SettingOneDurationWritesAllFourFields) {
    ASSERT_TRUE(writeFileAtomically(durationsFile(), "60,20,3,4\r\n"));
    // The loaded third and fourth fields, 3 and 4, must survive each save.
    durations.load(folder.path(), clock);

    ASSERT_TRUE(
        durations.setNoticeSeconds(folder.path(), kNoticeDurationChoices[4].seconds, clock).saved);
    EXPECT_EQ(fileText(), "300,20,3,4\r\n");

    // Countdown choice 5 is 120 seconds, so only the second field changes.
    ASSERT_TRUE(
        durations.setCountdownSeconds(folder.path(), kCountdownDurationChoices[5].seconds, clock)
            .saved);
    EXPECT_EQ(fileText(), "300,120,3,4\r\n");
}

// Two copies of the program on one folder: each save adds its own change to what the other
// saved, and a file the other left unreadable is set aside, not replaced unseen.
TEST_F(AlarmDurationsTest, TwoCopiesOnOneFolderKeepEachOthersChanges) {
    AlarmDurations other;
    durations.load(folder.path(), clock);
    other.load(folder.path(), clock);
    ASSERT_TRUE(durations.setNoticeSeconds(folder.path(), 10, clock).saved);
    // other still holds the defaults, but its save rereads the file, so the 10 written before
    // stays and only the countdown becomes 5.
    ASSERT_TRUE(other.setCountdownSeconds(folder.path(), 5, clock).saved);
    EXPECT_EQ(fileText(), "10,5,0,0\r\n");
    EXPECT_EQ(other.noticeSeconds(), 10);
    ASSERT_TRUE(durations.setNoticeSeconds(folder.path(), 30, clock).saved);
    EXPECT_EQ(fileText(), "30,5,0,0\r\n");

    // The extra fifth field makes the file unreadable to other.
    ASSERT_TRUE(writeFileAtomically(durationsFile(), "30,5,0,0,9\r\n"));
    const AlarmDurations::Saving saving = other.setNoticeSeconds(folder.path(), 120, clock);
    EXPECT_TRUE(saving.saved);
    EXPECT_NE(saving.notice.find("TONESPAN.DAT.unreadable-"), std::string::npos);
    EXPECT_EQ(takeKeptCopies(), std::vector<std::string>{"30,5,0,0,9\r\n"});
    // Unable to read the file, other writes its own values: its new 120 and the 5 it already held.
    EXPECT_EQ(fileText(), "120,5,0,0\r\n");
}

TEST_F(AlarmDurationsTest, FiveMinutesFromDefaultsWrites300) {
    durations.load(folder.path(), clock);
    ASSERT_STREQ(kNoticeDurationChoices[4].caption, "５分間");
    ASSERT_TRUE(
        durations.setNoticeSeconds(folder.path(), kNoticeDurationChoices[4].seconds, clock).saved);
    EXPECT_EQ(fileText(), "300,30,0,0\r\n");
}

TEST(DurationChoices, CheckMarksFollowTheStoredValue) {
    struct Case {
        double seconds;
        std::optional<std::size_t> notice;
        std::optional<std::size_t> countdown;
    };
    // Notice choices run 10, 30, 60, 120, 300 and 600 seconds, and countdown choices run 5, 10,
    // 20, 30, 60 and 120. A stored 0 checks the first item in both lists, and values in neither
    // list, such as 45 or −10, check nothing.
    const Case cases[] = {
        {0, 0, 0},   {5, {}, 0},   {10, 0, 1},   {20, {}, 2},  {30, 1, 3},    {60, 2, 4},
        {120, 3, 5}, {300, 4, {}}, {600, 5, {}}, {45, {}, {}}, {-10, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(checkedNoticeChoice(c.seconds), c.notice);
        EXPECT_EQ(checkedCountdownChoice(c.seconds), c.countdown);
    }
}

TEST(DurationChoices, ShownTexts) {
    // Minute lengths use full-width digits and second lengths plain ones. Notice lengths of 45 and
    // 0 have no matching choice and give an empty text, while countdown texts are built from any
    // number, 2.5 included.
    EXPECT_EQ(noticeDurationText(60), "１分間");
    EXPECT_EQ(noticeDurationText(600), "１０分間");
    EXPECT_EQ(noticeDurationText(10), "10秒間");
    EXPECT_EQ(noticeDurationText(45), "");
    EXPECT_EQ(noticeDurationText(0), "");
    EXPECT_EQ(countdownDurationText(30), "30秒間");
    EXPECT_EQ(countdownDurationText(120), "120秒間");
    EXPECT_EQ(countdownDurationText(2.5), "2.5秒間");
}

} // namespace
} // namespace vizadivu
