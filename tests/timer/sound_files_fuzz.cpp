// Feeds arbitrary bytes to the readers of ONGENDATA.DAT and TONESPAN.DAT: they must never
// crash; a sound table they accept must survive being written and read again, and loading
// the durations must always end with four finite numbers that a second load reads back.
// Each input is tried as it is and spelled in the pieces these files are made of.
#include "support/temp_folder.h"
#include "timer/alarm_durations.h"
#include "timer/sound_table.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace vizadivu;

constexpr const char* kPieces[] = {"1",        "2",    "10", ",",     ",",  ",",   "\"",
                                   "\"",       "\r\n", "\n", "RING1", "BP", "/a/", ".WAV",
                                   "\x8F\xE0", "-",    ".5", "1e308", " ",  "x",   "\xff",
                                   "\x82\xa0", "60",   "30", "\"\"",  "0",  "nan", "\t"};

const TempFolder& folder() {
    static const TempFolder instance;
    return instance;
}

std::string inPieces(std::string_view bytes) {
    std::string spelled;
    for (unsigned char byte : bytes) {
        spelled += kPieces[byte % std::size(kPieces)];
    }
    return spelled;
}

void put(const char* name, std::string_view bytes) {
    std::ofstream(folder().path() / name, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool storable(const std::optional<std::string>& text) {
    return !text || SoundTable::canStore(*text);
}

void checkSoundTable(std::string_view bytes) {
    put(SoundTable::kFileName, bytes);
    SoundTable table;
    if (!table.load(folder().path())) {
        return;
    }
    for (int k = 1; k <= kSoundEntryCount; ++k) {
        if (!storable(table.entry(k).name) || !storable(table.entry(k).file)) {
            return; // texts from a hand-made UTF-8 file that Shift_JIS cannot spell
        }
    }
    SoundTable reread;
    if (!table.save(folder().path()) || !reread.load(folder().path()) || !(reread == table)) {
        std::abort();
    }
}

void checkDurations(std::string_view bytes) {
    put(AlarmDurations::kFileName, bytes);
    AlarmDurations durations;
    durations.load(folder().path());
    for (const double value : durations.fields()) {
        if (!std::isfinite(value)) {
            std::abort();
        }
    }
    AlarmDurations reread;
    reread.load(folder().path());
    if (reread.fields() != durations.fields()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& input : {std::string(bytes), inPieces(bytes)}) {
        checkSoundTable(input);
        checkDurations(input);
    }
    return 0;
}
