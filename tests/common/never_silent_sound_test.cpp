/*
 * Checks that NeverSilentSound hands a readable sound file's path to the player, and asks for a
 * beep instead for a missing file, a FIFO, a folder or an empty path. A direct beep passes through
 * as well, so each of these six requests reaches the player as a sound.
 */
#include "common/atomic_file.h"
#include "common/never_silent_sound.h"
#include "support/fake_sound.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vizadivu {
namespace {

TEST(NeverSilentSound, SoundFilesThatCannotBeReadBeepInstead) {
    TempFolder folder;
    const auto wave = folder.path() / "RING1.WAV";
    // Four bytes are enough for the player to be given this file's path.
    ASSERT_TRUE(writeFileAtomically(wave, "RIFF"));
    const auto fifo = folder.path() / "fifo.WAV";
    // A FIFO has no writer here; the test finishing, with a beep recorded for it, shows the check
    // did not wait on it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    FakeSound player;
    NeverSilentSound sound(player);
    for (const std::filesystem::path& path :
         {wave, folder.path() / "gone.WAV", fifo, folder.path(), std::filesystem::path()}) {
        sound.playFile(path.string());
    }
    sound.beep();
    EXPECT_EQ(player.requests,
              (std::vector<std::string>{wave.string(), "beep", "beep", "beep", "beep", "beep"}));
}

} // namespace
} // namespace vizadivu
