// Fuzzes the evaluator: the input's lines are the formula and the formulas of slots B, C …;
// the first byte picks the current slot. Any display must be a number followed by a blank
// or one of the error messages; a crash, a hang or a sanitizer report is a finding.
#include "formula/formula_evaluator.h"
#include "formula/formula_printout.h"
#include "formula/slot_table.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool isAcceptableDisplay(const std::string& display) {
    return display.starts_with("文法エラー！") ||
           (display.ends_with(" ") &&
            display.find_first_not_of("-0123456789,. ") == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vizadivu;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const int current = size > 0 ? data[0] % kSlotCount : 0;
    SlotTable slots;
    std::size_t start = 0;
    std::string formula;
    for (int line = 0; start <= input.size() && line <= kSlotCount; ++line) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string text(input.substr(start, end - start));
        if (line == 0) {
            formula = text;
        } else {
            slots.store(line - 1, text);
        }
        start = end + 1;
    }
    slots.store(current, formula);
    const Evaluation evaluation = evaluateFormula(formula, slots.formulas(), current);
    if (!isAcceptableDisplay(evaluation.display)) {
        std::abort();
    }
    formulaPrintout(slots, current, evaluation.workingExpression,
                    evaluation.lastReduction.value_or(""));
    return 0;
}
