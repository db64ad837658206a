// Feeds arbitrary bytes to the readers of ONGENDATA.DAT and TONESPAN.DAT: they must never
// crash; a sound table they accept must survive being written and read again, and loading
// the durations must always end with four finite numbers that a second load reads back.
// Each input is tried as it is and spelled in the pieces these files are made of.
#include "support/fake_clock.h"
#include "support/fuzz_input.h"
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
    return fuzzFolder();
}

const ClockPort& clock() {
    static const FakeClock instance;
    return instance;
}

bool storable(const std::optional<std::string>& text) {
    return !text || SoundTable::canStore(*text);
}

void checkSoundTable(std::string_view bytes) {
    emptyFolder(folder().path());
    writeBytes(folder().path() / SoundTable::kFileName, bytes);
    SoundTable table;
    if (!table.load(folder().path(), clock()).ok) {
        return;
    }
    for (int k = 1; k <= kSoundEntryCount; ++k) {
        if (!storable(table.entry(k).name) || !storable(table.entry(k).file)) {
            return; // an unquoted text with a double quote, which no record can hold
        }
    }
    SoundTable reread;
    if (!table.save(folder().path()) || !reread.load(folder().path(), clock()).ok ||
        !(reread == table)) {
        std::abort();
    }
}

void checkDurations(std::string_view bytes) {
    emptyFolder(folder().path());
    writeBytes(folder().path() / AlarmDurations::kFileName, bytes);
    AlarmDurations durations;
    durations.load(folder().path(), clock());
    for (const double value : durations.fields()) {
        if (!std::isfinite(value)) {
            std::abort();
        }
    }
    AlarmDurations reread;
    reread.load(folder().path(), clock());
    if (reread.fields() != durations.fields()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& input : {std::string(bytes), spelledInPieces(bytes, kPieces)}) {
        checkSoundTable(input);
        checkDurations(input);
    }
    return 0;
}
