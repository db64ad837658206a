// The real process port starts a small child program, which leaves a file behind.
#include "shell/qt_process_port.h"
#include "support/temp_folder.h"

#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace vizadivu {

// The folder entry's name holds a space, so the path must reach the system as one program. The
// script writes started into the mark file.
TEST(ProcessPort, StartsAProgramThatRunsOnItsOwn) {
    TempFolder folder;
    const std::filesystem::path program = folder.path() / "child program";
    const std::filesystem::path mark = folder.path() / "ran";
    {
        // The scope closes the script before it is made executable and started.
        std::ofstream script(program);
        script << "#!/bin/sh\necho started > '" << mark.string() << "'\n";
    }
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    QtProcessPort port;
    ASSERT_TRUE(port.startDetached(program.string()));
    // The child runs on its own, so the test polls for up to ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(mark); }, 10'000));
    std::ifstream written(mark);
    std::string word;
    written >> word;
    EXPECT_EQ(word, "started");
}

TEST(ProcessPort, ReportsAProgramThatCannotStart) {
    TempFolder folder;
    QtProcessPort port;
    // A missing file and one without execute permission both fail to start.
    EXPECT_FALSE(port.startDetached((folder.path() / "missing").string()));
    const std::filesystem::path notExecutable = folder.path() / "data.txt";
    std::ofstream(notExecutable) << "text\n";
    EXPECT_FALSE(port.startDetached(notExecutable.string()));
}

} // namespace vizadivu
