#pragma once

#include "formula/slot_formulas.h"

#include <optional>
#include <string>

namespace vizadivu {

// The outcome of one evaluation, for the formula window to show.
struct Evaluation {
    // The answer display: the result ("174. ") or an error message.
    std::string display;
    bool beep = false;
    // The working expression as the evaluation left it (names expanded, calls replaced).
    std::string workingExpression;
    // The text of the last reduction that completed, if any did.
    std::optional<std::string> lastReduction;
};

// Evaluates a formula by rewriting its text: the syntax checks, expansion of Pi and of the
// slot letters, replacement of function calls by their values, then reduction of the
// arithmetic, innermost parentheses first. `currentSlot` (0 = A) is the slot the formula
// belongs to, which it may not refer to. The full-width forms that an input method types
// are read as their ASCII characters, in the formula and in the slots alike.
Evaluation evaluateFormula(const std::string& formula, const SlotFormulas& slots, int currentSlot);

} // namespace vizadivu
