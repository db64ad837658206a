/*
 * Each RunningCopies over a folder reports how many copies over the same folder were alive when it
 * was made, and a destroyed copy no longer counts. std::optional lets the test end the first copy
 * midway.
 */
#include "shell/running_copies.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <optional>

namespace vizadivu {
namespace {

TEST(RunningCopies, EachCopyCountsTheCopiesStillRunningBeforeIt) {
    TempFolder folder;
    TempFolder otherFolder;
    std::optional<RunningCopies> first(std::in_place, folder.path());
    RunningCopies second(folder.path());
    EXPECT_EQ(first->earlierCopies(), 0);
    EXPECT_EQ(second.earlierCopies(), 1);
    EXPECT_EQ(RunningCopies(otherFolder.path()).earlierCopies(), 0)
        << "a copy over other data is not in the way";
    first.reset();
    EXPECT_EQ(RunningCopies(folder.path()).earlierCopies(), 0)
        << "the place of a copy that ended is free again";
}

} // namespace
} // namespace vizadivu
