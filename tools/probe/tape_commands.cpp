/*
 * Implements the tape, tape-layout and invoice subcommands on the adding-tape library. The tape
 * command prints, for each entry, what Enter would do with it: the formatted amount, a warning,
 * ignored, or clear. The tape-layout command prints the page, column and line of every row from 1
 * up to a count. The invoice command parses tax choices and AMOUNT@RATE rows, reads each amount as
 * a tape entry, and prints a tab-separated tally by tax rate or a warning.
 */
#include "common/number_pattern.h"
#include "probe_commands.h"
#include "tape/adding_tape.h"
#include "tape/tape_entry.h"
#include "tape/tape_print_layout.h"
#include "tape/tape_texts.h"
#include "tape/tax_tally.h"

#include <charconv>
#include <iostream>
#include <optional>

namespace {

void printEntryWarning() {
    std::cout << "warning\t" << vizadivu::kTapeEntryError << '\n';
}

// The result of Enter on one entry: the amount appended, the warning, "ignored" for an empty
// entry, or "clear" for the entry that clears the tape instead.
void printEntryResult(const std::string& entry) {
    // The clear entry is checked before any reading, so it is never read as an amount.
    if (entry == vizadivu::kTapeClearEntry) {
        std::cout << "clear\n";
        return;
    }
    const vizadivu::TapeEntryReading reading = vizadivu::readTapeEntry(entry);
    switch (reading.kind) {
    case vizadivu::TapeEntryReading::Kind::Amount:
        std::cout << vizadivu::formatNumber(reading.amount, vizadivu::kTapeAmountPattern) << '\n';
        break;
    case vizadivu::TapeEntryReading::Kind::Empty:
        std::cout << "ignored\n";
        break;
    case vizadivu::TapeEntryReading::Kind::Refused:
        printEntryWarning();
        break;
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

// The arguments of "invoice": the choices, then AMOUNT[@CLASS] for each row.
struct InvoiceArguments {
    vizadivu::TaxChoices choices;
    std::vector<std::pair<std::string, vizadivu::TaxClass>> rows;
};

std::optional<vizadivu::TaxRounding> parseRounding(const std::string& text) {
    using vizadivu::TaxRounding;
    const std::pair<const char*, TaxRounding> names[] = {
        {"cut", TaxRounding::Cut}, {"half", TaxRounding::Half}, {"up", TaxRounding::Up}};
    for (const auto& [name, rounding] : names) {
        if (text == name) {
            return rounding;
        }
    }
    return std::nullopt;
}

std::optional<InvoiceArguments> parseInvoice(const ProbeArguments& args) {
    InvoiceArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Options may appear anywhere among the rows, and a later --rounding replaces an earlier
        // one.
        if (args[i] == "--included") {
            parsed.choices.inclusion = vizadivu::TaxInclusion::Included;
            continue;
        }
        if (args[i] == "--rounding") {
            const std::optional<vizadivu::TaxRounding> rounding =
                i + 1 < args.size() ? parseRounding(args[++i]) : std::nullopt;
            if (!rounding) {
                return std::nullopt;
            }
            parsed.choices.rounding = *rounding;
            continue;
        }
        // The last @ splits the amount from the rate, so "1,000@8" gives the entry "1,000" and
        // rate 8. Without an @, the row is Standard and substr(0, npos) keeps the whole argument.
        const std::size_t at = args[i].rfind('@');
        std::optional<vizadivu::TaxClass> taxClass = vizadivu::TaxClass::Standard;
        if (at != std::string::npos) {
            const std::optional<int> rate = parseNumber<int>(args[i].substr(at + 1));
            // A rate that isn't a number, or that taxClassOfRate doesn't know, refuses the
            // arguments.
            taxClass = rate ? vizadivu::taxClassOfRate(*rate) : std::nullopt;
        }
        if (!taxClass) {
            return std::nullopt;
        }
        parsed.rows.emplace_back(args[i].substr(0, at), *taxClass);
    }
    return parsed;
}

} // namespace

int runInvoice(const ProbeArguments& args) {
    const std::optional<InvoiceArguments> parsed = parseInvoice(args);
    if (!parsed) {
        return usageError("invoice [--included] [--rounding cut|half|up] AMOUNT[@10|8|0]...");
    }
    std::vector<vizadivu::TaxedRow> rows;
    for (const auto& [entry, taxClass] : parsed->rows) {
        const vizadivu::TapeEntryReading reading = vizadivu::readTapeEntry(entry);
        // A single refused entry prints the warning and stops without any tally, still returning
        // status 0.
        if (reading.kind == vizadivu::TapeEntryReading::Kind::Refused) {
            printEntryWarning();
            return 0;
        }
        // Rows read as empty are skipped and add nothing to the tally.
        if (reading.kind == vizadivu::TapeEntryReading::Kind::Amount) {
            rows.push_back({reading.amount, taxClass});
        }
    }
    // A tally the library can't produce is reported with the same warning as a bad entry.
    const std::optional<vizadivu::TaxTally> tally = vizadivu::tallyByTaxRate(rows, parsed->choices);
    if (!tally) {
        printEntryWarning();
        return 0;
    }
    std::cout << vizadivu::tallyAsTabText(*tally, true);
    return 0;
}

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
    // Rows are numbered from 1, so a count of 0 prints nothing.
    for (int row = 1; row <= *count; ++row) {
        const vizadivu::TapePrintSlot slot = vizadivu::tapePrintSlot(row);
        std::cout << row << '\t' << slot.page << '\t' << slot.column << '\t' << slot.line << '\n';
    }
    return 0;
}
