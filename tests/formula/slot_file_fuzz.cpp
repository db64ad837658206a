// Feeds arbitrary bytes to the formula window's slot file DATT.DAT and to the formula file
// reader. Whatever the file held: becoming active leaves a whole slot file that matches the
// slots shown; a file that was not taken as it stood is kept aside byte for byte; a store
// then reads back; and a formula file is either taken whole or leaves the slots alone.
// Each input is tried as it is and spelled in the pieces slot files are made of.
#include "common/atomic_file.h"
#include "formula/formula_session.h"
#include "formula/slot_file.h"
#include "support/fake_clock.h"
#include "support/fuzz_input.h"
#include "support/temp_folder.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace vizadivu;

constexpr const char* kPieces[] = {
    "\"", "\"",   "A: ", "B: ", "C: ",   "Z: ",      "1+1", "\r\n",
    "\n", "\r",   ",",   "Pi",  "\xff",  "\x8f\xe0", "é",   "\t",
    " ",  "\x1b", "A",   ":",   "1e999", "(",        ")",   "\xEF\xBB\xBF"};

const TempFolder& folder() {
    return fuzzFolder();
}

// The one file set aside in the folder, if any.
std::optional<std::string> keptCopy() {
    for (const auto& entry : std::filesystem::directory_iterator(folder().path())) {
        if (entry.path().filename().string().starts_with("DATT.DAT.unreadable-")) {
            return readWholeFile(entry.path()).bytes;
        }
    }
    return std::nullopt;
}

void checkSlotFile(std::string_view bytes) {
    emptyFolder(folder().path());
    const std::filesystem::path file = folder().path() / "DATT.DAT";
    writeBytes(file, bytes);
    const FakeClock clock;
    FormulaSession session(file, clock);
    session.activate();
    const SlotFileContents stored = readSlotFile(file);
    require(stored.status == ReadStatus::Ok);
    require(std::equal(stored.entries.begin(), stored.entries.end(),
                       session.slotTable().entries().begin()));
    const bool setAside = !session.takeNotice().empty();
    require(setAside == keptCopy().has_value());
    require(!setAside || *keptCopy() == bytes);

    session.select(static_cast<int>(bytes.size() % kSlotCount));
    session.evaluate(std::string(bytes.substr(0, 40)));
    const SlotFileContents after = readSlotFile(file);
    require(after.status == ReadStatus::Ok);
    require(std::equal(after.entries.begin(), after.entries.end(),
                       session.slotTable().entries().begin()));
}

void checkFormulaFile(std::string_view bytes) {
    const std::filesystem::path chosen = folder().path() / "chosen.DAT";
    writeBytes(chosen, bytes);
    const FakeClock clock;
    FormulaSession session(folder().path() / "DATT.DAT", clock);
    session.activate();
    const auto before = session.slotTable().entries();
    if (!session.openFormulaFile(chosen)) {
        require(session.slotTable().entries() == before);
        return;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        require(session.slotTable().entry(slot).starts_with(SlotTable::bareHead(slot)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& input : {std::string(bytes), spelledInPieces(bytes, kPieces)}) {
        checkSlotFile(input);
        checkFormulaFile(input);
    }
    return 0;
}
