/*
 * Tests readDataFile and setAsideUnreadable. When a data file cannot be opened, cannot be decoded
 * or has records the owner's check refuses, it is renamed aside. The new name is the file name
 * plus an unreadable marker and the clock's time to the second, and a notice naming both paths is
 * returned that one time. Missing and good files stay as they are, and a directory in the file's
 * place is not moved.
 */
#include "common/atomic_file.h"
#include "common/unreadable_file.h"
#include "support/as_nobody.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace vizadivu {
namespace {

class UnreadableFile : public testing::Test {
  protected:
    std::filesystem::path file() const { return folder.path() / "DATT.DAT"; }
    // The stamp is the clock's time from SetUp; its 999 milliseconds do not appear, so the name is
    // stamped to the second.
    std::filesystem::path keptName() const {
        return folder.path() / "DATT.DAT.unreadable-20261213-070509";
    }
    void write(const std::string& bytes) { ASSERT_TRUE(writeFileAtomically(file(), bytes)); }
    std::string bytesOf(const std::filesystem::path& path) const {
        return readWholeFile(path).bytes.value_or("<unreadable>");
    }
    // accept stands in for the owner's check of the decoded records.
    DataFileRead read(bool accept) {
        return readDataFile(file(), clock, [accept](const std::vector<Record>&) { return accept; });
    }

    TempFolder folder;
    FakeClock clock;

    // Runs before each test body, so keptName matches the stamp each set-aside uses.
    void SetUp() override { clock.set({2026, 12, 13}, ((7 * 60 + 5) * 60 + 9) * 1000 + 999); }
};

TEST_F(UnreadableFile, RefusedContentIsMovedAsideWithTheTimeAndTheUserIsTold) {
    write("\"1+1\"\r\nnan\r\n");
    // The owner refuses the records, yet both decoded records still come back with the Failed
    // status.
    const DataFileRead result = read(false);
    EXPECT_EQ(result.status, ReadStatus::Failed);
    EXPECT_EQ(result.records.size(), 2u) << "the owner may keep what it can";
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_EQ(bytesOf(keptName()), "\"1+1\"\r\nnan\r\n");
    EXPECT_NE(result.notice.find(file().string()), std::string::npos) << result.notice;
    EXPECT_NE(result.notice.find(keptName().string()), std::string::npos) << result.notice;
    EXPECT_TRUE(result.notice.ends_with("！"));

    // Told once: the next read finds no file, and nothing is said.
    const DataFileRead again = read(false);
    EXPECT_EQ(again.status, ReadStatus::Missing);
    EXPECT_TRUE(again.notice.empty());
}

TEST_F(UnreadableFile, ATakenNameGetsANumberAndKeepsTheEarlierCopy) {
    write("first");
    // The first set-aside takes the plain stamped name.
    EXPECT_EQ(setAsideUnreadable(file(), clock).keptAs, keptName());
    write("second");
    const SetAside second = setAsideUnreadable(file(), clock);
    // A second set-aside in the same second finds that name taken, so it adds "-2" and leaves the
    // earlier copy alone.
    EXPECT_EQ(second.keptAs, std::filesystem::path(keptName()).concat("-2"));
    EXPECT_EQ(bytesOf(keptName()), "first");
    EXPECT_EQ(bytesOf(*second.keptAs), "second");
}

TEST_F(UnreadableFile, UndecodableBytesAreSetAsideWithoutAskingTheOwner) {
    write("\"a\xff\"\r\n");
    bool asked = false;
    // Decoding fails before records exist, so the owner's check is never reached.
    const DataFileRead result = readDataFile(file(), clock, [&](const std::vector<Record>&) {
        asked = true;
        return true;
    });
    EXPECT_EQ(result.status, ReadStatus::Failed);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(std::filesystem::exists(keptName()));
}

TEST_F(UnreadableFile, GoodAndMissingFilesStayAsTheyAre) {
    // Reading a missing file creates nothing.
    EXPECT_EQ(read(true).status, ReadStatus::Missing);
    EXPECT_FALSE(std::filesystem::exists(file()));
    write("\"1+1\"\r\n");
    const DataFileRead result = read(true);
    EXPECT_EQ(result.status, ReadStatus::Ok);
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_EQ(result.records[0][0].text(), "1+1");
    EXPECT_TRUE(result.notice.empty());
    EXPECT_EQ(bytesOf(file()), "\"1+1\"\r\n");
}

TEST_F(UnreadableFile, AFileWithoutReadPermissionIsSetAside) {
    write("\"A: 1+1\"\r\n");
    // With no permissions at all, the file can still be renamed, but only a user other than root
    // is actually kept from reading it.
    std::filesystem::permissions(file(), std::filesystem::perms::none);
    // The folder belongs to the user that reads, who may rename in it.
    ASSERT_EQ(::chown(folder.path().c_str(), ::geteuid() == 0 ? 65534 : ::geteuid(), -1), 0);
    // The read fails for lack of permission, and the unreadable file is still moved aside with a
    // notice.
    EXPECT_TRUE(holdsAsNobody([&] {
        const DataFileRead result = read(true);
        return result.status == ReadStatus::Failed && !result.notice.empty() &&
               std::filesystem::exists(keptName()) && !std::filesystem::exists(file());
    }));
}

TEST_F(UnreadableFile, ADirectoryInTheFilesPlaceIsLeftWhereItIs) {
    std::filesystem::create_directory(file());
    // A directory is never renamed aside, and no notice is given.
    const DataFileRead result = read(true);
    EXPECT_EQ(result.status, ReadStatus::Failed);
    EXPECT_TRUE(std::filesystem::is_directory(file()));
    EXPECT_FALSE(std::filesystem::exists(keptName()));
    EXPECT_EQ(result.notice, "") << "saves over it fail and say so";
}

} // namespace
} // namespace vizadivu
