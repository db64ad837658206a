#pragma once

// Helpers for the fuzz targets' inputs.
#include "support/temp_folder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace vizadivu {

// The bytes spelled in pieces of the file or text being fuzzed, one piece per byte, so that
// most inputs get past a reader's first checks.
template <std::size_t N>
std::string spelledInPieces(std::string_view bytes, const char* const (&pieces)[N]) {
    std::string spelled;
    for (const unsigned char byte : bytes) {
        spelled += pieces[byte % N];
    }
    return spelled;
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A folder for the files a fuzz target writes, the same for all its inputs.
inline const TempFolder& fuzzFolder() {
    static const TempFolder instance;
    return instance;
}

// A finding: the target stops here, and the fuzzer keeps the input.
inline void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Empties a folder, so that every input starts from the same place.
inline void emptyFolder(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
}

} // namespace vizadivu
