#include "shell/app_folders.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace vizadivu {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An installed program under a prefix, and a home folder without any data yet.
class AppFoldersTest : public ::testing::Test {
  protected:
    AppFoldersTest() {
        fs::create_directories(bin);
        writeFile(shared / "ZIDURIRODE.pdf", "manual");
        writeFile(shared / "RING1.WAV", "ring one");
        writeFile(shared / "時間ですよ.WAV", "time");
    }

    TempFolder root;
    fs::path bin = root.path() / "usr" / "bin";
    fs::path shared = root.path() / "usr" / "share" / "vizadivu-assets";
    fs::path userData = root.path() / "home" / ".local" / "share" / "vizadivu";
};

TEST_F(AppFoldersTest, WritableFolderWithTheAssetsKeepsEverythingInIt) {
    const fs::path portable = root.path() / "app";
    writeFile(portable / "ZIDURIRODE.pdf", "manual");

    const AppFolders folders = chooseAppFolders(portable, userData);

    EXPECT_EQ(folders.program, portable);
    EXPECT_EQ(folders.assets, portable);
    EXPECT_EQ(folders.data, portable);
    EXPECT_TRUE(folders.problem.empty());
    EXPECT_FALSE(fs::exists(userData));
}

TEST_F(AppFoldersTest, InstalledProgramMakesTheUserDataFolderWithTheDefaultSounds) {
    const AppFolders folders = chooseAppFolders(bin, userData);

    EXPECT_EQ(folders.program, bin);
    EXPECT_EQ(folders.assets, shared);
    EXPECT_EQ(folders.data, userData);
    EXPECT_TRUE(folders.problem.empty());
    EXPECT_EQ(readFile(userData / "RING1.WAV"), "ring one");
    EXPECT_EQ(readFile(userData / "時間ですよ.WAV"), "time");
    // The manual is read where it was installed, never copied.
    EXPECT_FALSE(fs::exists(userData / "ZIDURIRODE.pdf"));
}

TEST_F(AppFoldersTest, InstallIntoTheHomeKeepsTheProgramsFilesOutOfTheUsersFolder) {
    const fs::path local = root.path() / "home" / ".local";
    writeFile(local / "share" / "vizadivu-assets" / "RING1.WAV", "ring one");
    writeFile(local / "share" / "vizadivu-assets" / "ZIDURIRODE.pdf", "manual");
    fs::create_directories(local / "bin");

    const AppFolders folders = chooseAppFolders(local / "bin", userData);

    EXPECT_EQ(folders.assets, local / "share" / "vizadivu-assets");
    EXPECT_EQ(folders.data, userData);
    EXPECT_EQ(readFile(userData / "RING1.WAV"), "ring one");
}

TEST_F(AppFoldersTest, ProgramCopiedWithoutItsAssetsIsTreatedAsInstalled) {
    writeFile(bin / "vizadivu", "program");

    const AppFolders folders = chooseAppFolders(bin, userData);

    EXPECT_EQ(folders.data, userData);
    EXPECT_TRUE(fs::exists(userData / "RING1.WAV"));
}

TEST_F(AppFoldersTest, LaterStartsKeepTheUsersDataAndSounds) {
    writeFile(userData / "RING1.WAV", "the user's own ring");
    writeFile(userData / "DIZOD.DAT", "300,200,1,,,,\r\n");

    const AppFolders folders = chooseAppFolders(bin, userData);

    EXPECT_TRUE(folders.problem.empty());
    EXPECT_EQ(readFile(userData / "RING1.WAV"), "the user's own ring");
    EXPECT_EQ(readFile(userData / "DIZOD.DAT"), "300,200,1,,,,\r\n");
    EXPECT_EQ(readFile(userData / "時間ですよ.WAV"), "time");
}

TEST_F(AppFoldersTest, DataFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
    const fs::path blocker = root.path() / "home" / ".local";
    writeFile(blocker, "a file where the folder should be");

    const AppFolders folders = chooseAppFolders(bin, userData);

    EXPECT_EQ(folders.data, userData);
    EXPECT_NE(folders.problem.find(userData.string()), std::string::npos);
    EXPECT_NE(folders.problem.find("！"), std::string::npos);
    EXPECT_EQ(readFile(blocker), "a file where the folder should be");
}

TEST(UserDataFolder, FollowsTheXdgRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/alice", "/home/alice", "/data/alice/vizadivu"},
        {nullptr, "/home/alice", "/home/alice/.local/share/vizadivu"},
        {"", "/home/alice", "/home/alice/.local/share/vizadivu"},
        // A relative XDG_DATA_HOME is invalid and ignored.
        {"data", "/home/alice", "/home/alice/.local/share/vizadivu"},
        {"/data/alice", nullptr, "/data/alice/vizadivu"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(userDataFolder(c.xdgDataHome, c.home), fs::path(c.expected))
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

TEST(UserDataFolder, UnknownHomeIsReportedByTheChoice) {
    TempFolder root;
    const AppFolders folders = chooseAppFolders(root.path(), userDataFolder(nullptr, nullptr));
    EXPECT_FALSE(folders.problem.empty());
}

} // namespace
} // namespace vizadivu
