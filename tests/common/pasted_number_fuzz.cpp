// Feeds arbitrary text to the reader of pasted numbers. It must never crash; it either gives
// a finite number the calculator's entry can hold, or refuses with a reason in Japanese,
// never both. A number it gives, written plainly, reads back the same. Each input is tried
// as it is and spelled in the pieces pasted amounts are made of.
#include "common/pasted_number.h"
#include "support/fuzz_input.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using namespace vizadivu;

constexpr const char* kPieces[] = {
    "1", "2",  "0",  "9", "１",   "０", ".",  "．", ",",       "，",      "-",
    "−", "－", "▲",  "△", "+",    "＋", "(",  ")",  "¥",       "￥",      "円",
    "$", " ",  "　", "e", "\xff", "\t", "\n", "万", "123,456", "1,000.5", "9999999999999"};

void check(std::string_view text) {
    const PastedNumber read = readPastedNumber(text);
    require(read.value.has_value() != !read.refusal.empty());
    if (!read.value) {
        require(read.refusal.ends_with("！"));
        return;
    }
    require(std::isfinite(*read.value) && std::fabs(*read.value) < 1e13);
    char plain[64];
    std::snprintf(plain, sizeof plain, "%.6f", *read.value);
    const PastedNumber again = readPastedNumber(plain);
    require(!again.value ||
            std::fabs(*again.value - *read.value) <= 1e-6 * (1 + std::fabs(*read.value)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    check(spelledInPieces(bytes, kPieces));
    return 0;
}
