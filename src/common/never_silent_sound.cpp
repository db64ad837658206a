#include "common/never_silent_sound.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vizadivu {
namespace {

// Opened without waiting, so a FIFO in the file's place cannot block the alarm.
bool isReadableFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    return regular;
}

} // namespace

void NeverSilentSound::playFile(const std::string& path) {
    if (isReadableFile(path)) {
        player_.playFile(path);
    } else {
        player_.beep();
    }
}

} // namespace vizadivu
