// Feeds arbitrary bytes to the start-up reading of DIZOD.DAT. Settings it takes hold finite
// positions within a million twips and a finite layout, and survive being written and read
// again; a file it does not take is kept aside byte for byte. Each input is tried as it is
// and spelled in the pieces settings files are made of.
#include "common/atomic_file.h"
#include "shell/settings_record.h"
#include "support/fake_clock.h"
#include "support/fuzz_input.h"
#include "support/temp_folder.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace vizadivu;

constexpr const char* kPieces[] = {"120", "0", "1",  "-",    ".5",      "e",  "1e300", "nan",
                                   "inf", ",", ",",  ",",    "\r\n",    "\n", "\r",    "\"",
                                   "x",   " ", "\t", "\xff", "1000000", "9",  "+",     "E-"};

const TempFolder& folder() {
    return fuzzFolder();
}

bool isPosition(double value) {
    return std::isfinite(value) && std::fabs(value) <= 1e6;
}

void check(std::string_view bytes) {
    emptyFolder(folder().path());
    const std::filesystem::path file = folder().path() / "DIZOD.DAT";
    writeBytes(file, bytes);
    const FakeClock clock;
    const SettingsStart start = startSettings(file, clock);
    if (!start.settings) {
        const auto kept = folder().path() / "DIZOD.DAT.unreadable-20261212-090000";
        require(!start.notice.empty() && readWholeFile(kept).bytes == std::string(bytes));
        return;
    }
    SettingsRecord settings = *start.settings;
    require(start.notice.empty());
    require(isPosition(settings.left) && isPosition(settings.top) &&
            std::isfinite(settings.layout));
    if (!saveSettings(file, settings)) {
        return; // a reserved field no record can hold again
    }
    const std::optional<SettingsRecord> again = loadSettings(file);
    require(again && again->left == settings.left && again->top == settings.top &&
            again->layout == settings.layout && again->reserved == settings.reserved);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    check(spelledInPieces(bytes, kPieces));
    return 0;
}
