/*
 * Implements the formula subcommand. It reads options that give lettered slots their formulas and
 * pick the current slot, then stores the last argument as the current slot's formula. It evaluates
 * that formula against all the stored slot formulas and prints the display text, plus a beep line
 * when the evaluation asks for one. Any unusable option ends the run with the usage status before
 * anything is evaluated.
 */
#include "formula/formula_evaluator.h"
#include "formula/slot_table.h"
#include "probe_commands.h"

#include <iostream>
#include <optional>

namespace {

constexpr const char* kUsage = "formula [--current LETTER] [--slot LETTER=FORMULA]... FORMULA";

// The slot a letter names (either case); nothing for anything but one letter.
std::optional<int> slotOfLetter(const std::string& text) {
    if (text.size() != 1) {
        return std::nullopt;
    }
    // Subtracting 32, the ASCII distance between the cases, turns lower case into upper case, so
    // "c" becomes 'C' and gives slot 2.
    const char letter =
        static_cast<char>(text[0] >= 'a' && text[0] <= 'z' ? text[0] - 32 : text[0]);
    if (letter < 'A' || letter > 'Z') {
        return std::nullopt;
    }
    return letter - 'A';
}

} // namespace

int runFormula(const ProbeArguments& args) {
    if (args.empty()) {
        return usageError(kUsage);
    }
    vizadivu::SlotTable slots;
    int current = 0;
    // The formula is always the last argument, also when it looks like an option.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        // An option needs its value and still a formula after that. With args {"--current", "B"},
        // the value would be the formula itself, so hasValue is false and the run ends with the
        // usage error.
        const bool hasValue = i + 2 < args.size();
        if (args[i] == "--current" && hasValue) {
            const std::optional<int> slot = slotOfLetter(args[++i]);
            if (!slot) {
                return usageError(kUsage);
            }
            current = *slot;
        } else if (args[i] == "--slot" && hasValue) {
            const std::string& assignment = args[++i];
            const std::size_t equals = assignment.find('=');
            const std::optional<int> slot = equals == std::string::npos
                                                ? std::nullopt
                                                : slotOfLetter(assignment.substr(0, equals));
            if (!slot) {
                return usageError(kUsage);
            }
            slots.store(*slot, assignment.substr(equals + 1));
        } else {
            return usageError(kUsage);
        }
    }
    const std::string& formula = args.back();
    // This is stored after every --slot value, so when a --slot named the current letter, the
    // formula is the one stored last for it.
    slots.store(current, formula);
    const vizadivu::Evaluation evaluation =
        vizadivu::evaluateFormula(formula, slots.formulas(), current);
    std::cout << evaluation.display << '\n';
    if (evaluation.beep) {
        std::cout << "beep\n";
    }
    return 0;
}
