/*
 * Tests how chooseAppFolders picks the program, assets and data folders and prepares the data
 * folder. A writable program folder with the manual is used for all three. Otherwise assets come
 * from share/vizadivu-assets beside the program's bin folder and data goes to the user's folder.
 * Default sounds are copied there without overwriting the user's own, and data files from a
 * read-only portable copy are copied there too. Problems and one-time notices come back as text in
 * the result. Permission tests run as an ordinary user, forking a child under root, and
 * userDataFolder is checked against the XDG rules.
 */
#include "shell/app_folders.h"
#include "support/temp_folder.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vizadivu {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& file, const std::string& text) {
    // Parent folders are made first, so a test can place a file at any depth.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A missing or unreadable file gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

void makeReadOnly(const fs::path& folder) {
    // Only the write bits are removed, so the folder can still be listed and entered.
    fs::permissions(folder,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

// Runs `check` as a user whom folder permissions bind. Root passes every permission check,
// so under root the tree is handed to "nobody" and `check` runs in a child process as
// that user; its failures are printed there and fail the test here.
void asOrdinaryUser(const fs::path& tree, const std::function<void()>& check) {
    if (::geteuid() != 0) {
        check();
        return;
    }
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(::chown(tree.c_str(), kNobody, kNobody), 0);
    // lchown changes each symlink itself rather than its target, so the whole tree belongs to
    // nobody before the fork.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(tree)) {
        ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // The group is dropped before the user, since a process no longer root cannot change its
        // group; exit code 3 marks a failed switch.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(3);
        }
        check();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The parent passes only on a normal exit with code 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the check as nobody failed";
}

// An installed program under a prefix, and a home folder without any data yet.
class AppFoldersTest : public ::testing::Test {
  protected:
    // Sets up an installed layout: an empty bin and a share folder with the manual and two sounds.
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
    // No user folder is made when the program folder also holds the data.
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

    // Assets and data end up as sibling folders under .local/share.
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
    // The user's own ring and settings are kept, and only the missing default sound is copied.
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
    // A file stands where .local should be, so the data folder cannot be made. The problem names
    // that folder and the file is left untouched.
    writeFile(blocker, "a file where the folder should be");

    const AppFolders folders = chooseAppFolders(bin, userData);

    EXPECT_EQ(folders.data, userData);
    EXPECT_NE(folders.problem.find(userData.string()), std::string::npos);
    EXPECT_NE(folders.problem.find("！"), std::string::npos);
    EXPECT_EQ(readFile(blocker), "a file where the folder should be");
}

// A portable copy on a share or a stick the user cannot write, with the user's slots and
// tax rate beside it.
TEST_F(AppFoldersTest, ReadOnlyPortableCopyHandsItsDataToTheUsersFolder) {
    const fs::path portable = root.path() / "app";
    writeFile(portable / "ZIDURIRODE.pdf", "manual");
    writeFile(portable / "RING1.WAV", "ring one");
    writeFile(portable / "DATT.DAT", "the user's slots");
    writeFile(portable / "ZEIRITU.DAT", "8");
    writeFile(userData / "ZEIRITU.DAT", "10");
    // Removing write bits makes the portable folder unusable for data. Its DATT.DAT and
    // ZEIRITU.DAT are then copied to the user's folder, replacing the user's own ZEIRITU.DAT.
    makeReadOnly(portable);

    asOrdinaryUser(root.path(), [&] {
        const AppFolders first = chooseAppFolders(portable, userData);
        EXPECT_EQ(first.assets, portable);
        EXPECT_EQ(first.data, userData);
        EXPECT_TRUE(first.problem.empty()) << first.problem;
        EXPECT_TRUE(contains(first.notice, userData.string())) << first.notice;
        EXPECT_TRUE(contains(first.notice, "コピーしました")) << first.notice;
        EXPECT_EQ(readFile(userData / "DATT.DAT"), "the user's slots");
        EXPECT_EQ(readFile(userData / "ZEIRITU.DAT"), "10") << "copied over the user's own";
        EXPECT_EQ(readFile(userData / "RING1.WAV"), "ring one");
        EXPECT_FALSE(fs::exists(userData / "ZIDURIRODE.pdf"));

        // Told once: the next start finds everything in place.
        const AppFolders next = chooseAppFolders(portable, userData);
        EXPECT_TRUE(next.notice.empty()) << next.notice;
        EXPECT_EQ(readFile(userData / "DATT.DAT"), "the user's slots");
    });
}

TEST_F(AppFoldersTest, DataFolderThatIsThereButReadOnlyIsReportedAsReadOnly) {
    writeFile(userData / "DIZOD.DAT", "300,200,1,,,,\r\n");
    // The folder exists with a file in it but cannot be written. The problem must use the
    // not-writable wording, not the creation wording.
    makeReadOnly(userData);

    asOrdinaryUser(root.path(), [&] {
        const AppFolders folders = chooseAppFolders(bin, userData);
        EXPECT_TRUE(contains(folders.problem, "書き込めません")) << folders.problem;
        EXPECT_FALSE(contains(folders.problem, "作成")) << folders.problem;
        EXPECT_TRUE(contains(folders.problem, userData.string()));
    });
}

// A full disk: the file size limit makes every write past a few bytes fail, as a full disk
// does. A sound copied in part would pass for the user's own at every later start.
TEST_F(AppFoldersTest, SoundsThatCouldNotBeCopiedAreReportedAndLeaveNoPart) {
    writeFile(shared / "鐘.WAV", std::string(4096, 'x'));
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process. The old handler and limit are restored right after the call, before any check.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // A 64-byte limit lets the 8- and 4-byte default sounds through but not the 4096-byte one.
    const rlimit small{64, limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    const AppFolders folders = chooseAppFolders(bin, userData);

    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_TRUE(contains(folders.problem, "鐘.WAV")) << folders.problem;
    EXPECT_FALSE(contains(folders.problem, "RING1.WAV")) << folders.problem;
    EXPECT_TRUE(contains(folders.problem, "！"));
    EXPECT_EQ(readFile(userData / "RING1.WAV"), "ring one");
    EXPECT_FALSE(fs::exists(userData / "鐘.WAV"));
    // No partial or temporary file carrying the sound's name may remain.
    for (const fs::directory_entry& entry : fs::directory_iterator(userData)) {
        EXPECT_FALSE(contains(entry.path().filename().string(), "鐘")) << entry.path();
    }

    // With room again, the next start copies it.
    EXPECT_TRUE(chooseAppFolders(bin, userData).problem.empty());
    EXPECT_EQ(readFile(userData / "鐘.WAV"), std::string(4096, 'x'));
}

TEST(UserDataFolder, FollowsTheXdgRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // An absolute XDG_DATA_HOME wins. Unset, empty or relative falls back to HOME/.local/share,
    // and with neither usable the result is empty.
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
    // With no home the data path is empty, and the choice reports that as a problem.
    const AppFolders folders = chooseAppFolders(root.path(), userDataFolder(nullptr, nullptr));
    EXPECT_FALSE(folders.problem.empty());
}

} // namespace
} // namespace vizadivu
