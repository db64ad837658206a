#include "common/atomic_file.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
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

std::filesystem::path temporaryBeside(const std::filesystem::path& path) {
    std::random_device random;
    return std::filesystem::path(path).concat(".tmp" + std::to_string(random()));
}

} // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = temporaryBeside(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

FileBytes readWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {std::nullopt, error ? FileReadError::Failed : FileReadError::Missing};
    }
    std::ifstream in(path, std::ios::binary);
    if (!std::filesystem::is_regular_file(path, error) || !in) {
        return {std::nullopt, FileReadError::Failed};
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return {std::nullopt, FileReadError::Failed};
    }
    return {content.str(), FileReadError::Failed};
}

} // namespace vizadivu
