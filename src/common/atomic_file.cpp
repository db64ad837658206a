#include "common/atomic_file.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace vizadivu {
namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> readAll(int fd) {
    std::string content;
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return content;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

constexpr std::string_view kTemporaryMark = ".vizadivu-tmp-";

// The file a path names, following symbolic links (a relative link from its own folder),
// so that a save replaces the link's target and the link stays.
std::filesystem::path followedLinks(std::filesystem::path path) {
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
            return path;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            return path;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

// NAME.vizadivu-tmp-PID-RANDOM beside the target: the process id lets a later start tell
// a leftover of a killed run from a save in progress.
std::filesystem::path temporaryBeside(const std::filesystem::path& path) {
    std::random_device random;
    return std::filesystem::path(path).concat(
        std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(random()));
}

// The process id in a temporary file's name, when the name is one of ours.
std::optional<pid_t> temporaryOwner(const std::string& name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) {
        return std::nullopt;
    }
    const std::string rest = name.substr(mark + kTemporaryMark.size());
    const std::size_t dash = rest.find('-');
    const auto isDigits = [](std::string_view text) {
        return !text.empty() && text.size() <= 10 &&
               text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string::npos || !isDigits(std::string_view(rest).substr(0, dash)) ||
        !isDigits(std::string_view(rest).substr(dash + 1))) {
        return std::nullopt;
    }
    return static_cast<pid_t>(std::stoll(rest.substr(0, dash)));
}

// The folder entry of a renamed file reaches the disk only when the folder is synced.
bool syncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return true; // a folder we may not open: the rename is all we can do
    }
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    ::close(fd);
    return synced;
}

// A rename needs only the folder's permission: a file its owner made read-only, or one that
// belongs to somebody else, would be replaced all the same. Its own mode and owner decide,
// whoever runs the program (root too).
bool mayReplace(const struct stat& file) {
    return file.st_uid == ::geteuid() && (file.st_mode & S_IWUSR) != 0;
}

} // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path target = followedLinks(path);
    struct stat replaced {};
    const bool keepsMode = ::stat(target.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode);
    if (keepsMode && !mayReplace(replaced)) {
        errno = EACCES;
        return false;
    }
    const std::filesystem::path temporary = temporaryBeside(target);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    // The replaced file's permissions survive (a private file stays private); a new file
    // gets the user's umask.
    const bool written = (!keepsMode || ::fchmod(fd, replaced.st_mode & 07777) == 0) &&
                         writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return syncFolder(target.parent_path());
}

void ignoreFileSizeLimitSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void removeStaleTemporaryFiles(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<pid_t> owner = temporaryOwner(entry.path().filename().string());
        if (owner && (::kill(*owner, 0) != 0 && errno == ESRCH) && entry.is_regular_file(error)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

FileBytes readWholeFile(const std::filesystem::path& path) {
    // Opened without waiting (a FIFO would block the open) and checked to be a regular file
    // before anything is read from it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {std::nullopt, errno == ENOENT ? FileReadError::Missing : FileReadError::Failed};
    }
    struct stat status {};
    std::optional<std::string> content;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        content = readAll(fd);
    }
    ::close(fd);
    return {content, FileReadError::Failed};
}

} // namespace vizadivu
