// Feeds arbitrary bytes to the tape file reader: it must never crash, and whatever it
// accepts must fit the tape, load into it and survive being written and read again. Each
// input is tried as it is and spelled in the pieces tape files are made of, so that many
// inputs get past the first line.
#include "support/fuzz_input.h"
#include "support/temp_folder.h"
#include "tape/adding_tape.h"
#include "tape/tape_file.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr const char* kTapePieces[] = {"0", "1",  "2",    "3",    "5",     "9", ".",    ",",
                                       ",", ",",  "\r\n", "\r\n", "\n",    "-", "e",    "E+",
                                       " ", "\"", "1000", "1001", "1e308", "x", "\xff", "\x82\xa0"};

const vizadivu::TempFolder& folder() {
    static const vizadivu::TempFolder instance;
    return instance;
}

void checkReading(std::string_view bytes) {
    const std::filesystem::path file = folder().path() / "FUZZ.KSN";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const std::optional<vizadivu::TapeFileContents> read = vizadivu::readTapeFile(file);
    if (!read) {
        return;
    }
    vizadivu::TapeMemory memory;
    vizadivu::AddingTape tape(memory);
    tape.becomeActive();
    if (!tape.load(*read)) {
        std::abort();
    }
    const std::filesystem::path copy = folder().path() / "COPY.KSN";
    if (!vizadivu::writeTapeFile(copy, tape.fileContents()) ||
        vizadivu::readTapeFile(copy) != tape.fileContents()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkReading(bytes);
    checkReading(vizadivu::spelledInPieces(bytes, kTapePieces));
    return 0;
}
