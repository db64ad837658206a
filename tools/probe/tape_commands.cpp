#include "common/number_pattern.h"
#include "probe_commands.h"
#include "tape/adding_tape.h"
#include "tape/tape_entry.h"
#include "tape/tape_print_layout.h"
#include "tape/tape_texts.h"

#include <charconv>
#include <iostream>
#include <optional>

namespace {

// The result of Enter on one entry: the amount appended, the warning, or "clear" for the
// entry that clears the tape instead.
void printEntryResult(const std::string& entry) {
    if (entry == vizadivu::kTapeClearEntry) {
        std::cout << "clear\n";
        return;
    }
    const std::optional<double> amount = vizadivu::readTapeEntry(entry);
    if (amount) {
        std::cout << vizadivu::formatNumber(*amount, vizadivu::kTapeAmountPattern) << '\n';
    } else {
        std::cout << "warning\t" << vizadivu::kTapeEntryError << '\n';
    }
}

std::optional<int> parseRowCount(const std::string& text) {
    int count = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        count < 0 || count > vizadivu::AddingTape::kCapacity) {
        return std::nullopt;
    }
    return count;
}

} // namespace

int runTape(const ProbeArguments& args) {
    if (args.empty()) {
        return usageError("tape ENTRY...");
    }
    for (const std::string& entry : args) {
        printEntryResult(entry);
    }
    return 0;
}

int runTapeLayout(const ProbeArguments& args) {
    const std::optional<int> count = args.size() == 1 ? parseRowCount(args[0]) : std::nullopt;
    if (!count) {
        return usageError("tape-layout COUNT (0 to 1000)");
    }
    for (int row = 1; row <= *count; ++row) {
        const vizadivu::TapePrintSlot slot = vizadivu::tapePrintSlot(row);
        std::cout << row << '\t' << slot.page << '\t' << slot.column << '\t' << slot.line << '\n';
    }
    return 0;
}
