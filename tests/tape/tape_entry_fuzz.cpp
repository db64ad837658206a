// Feeds arbitrary entries to the adding machine: reading, the live view and appending must
// never crash, and the tape must only ever hold finite amounts and a finite total.
#include "tape/adding_tape.h"
#include "tape/tape_entry.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view entry(reinterpret_cast<const char*>(data), size);
    const vizadivu::TapeEntryReading reading = vizadivu::readTapeEntry(entry);
    if (!std::isfinite(reading.amount)) {
        std::abort();
    }
    (void)vizadivu::tapeLiveView(entry);

    vizadivu::TapeMemory memory;
    vizadivu::AddingTape tape(memory);
    tape.becomeActive();
    for (int i = 0; i < 3; ++i) {
        tape.enter(entry);
    }
    if (!std::isfinite(tape.total()) || tape.count() > vizadivu::AddingTape::kCapacity) {
        std::abort();
    }
    return 0;
}
