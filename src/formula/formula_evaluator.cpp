/*
 * Runs one evaluation through its stages on a shared EvaluationState: the syntax check, name
 * expansion against the slots, a check of the expanded text, function-call replacement and then
 * reduction. Any stage may throw an EvaluationFailure, which ends the run and makes its message
 * the display, with a beep. In either outcome the working text and the last reduction are reported
 * as far as they got.
 */
#include "formula/formula_evaluator.h"

#include "formula/evaluation_failure.h"
#include "formula/evaluation_state.h"
#include "formula/formula_arithmetic.h"
#include "formula/formula_text.h"
#include "formula/function_calls.h"
#include "formula/name_expansion.h"
#include "formula/reduction.h"
#include "formula/syntax_check.h"

namespace vizadivu {
namespace {

// The slots are folded like the formula, so a referenced slot's full-width characters read the
// same way.
SlotFormulas asciiFormulas(const SlotFormulas& slots) {
    SlotFormulas ascii;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        ascii[slot] = asciiFormula(slots[slot]);
    }
    return ascii;
}

} // namespace

Evaluation evaluateFormula(const std::string& formula, const SlotFormulas& slots, int currentSlot) {
    EvaluationState state{asciiFormula(formula), std::nullopt};
    Evaluation evaluation;
    // An empty formula shows zero and runs no stage.
    if (formula.empty()) {
        evaluation.display = renderValue(0, "0. ");
        return evaluation;
    }
    try {
        checkSyntax(state.working);
        expandNames(state, asciiFormulas(slots), currentSlot);
        checkExpanded(state.working);
        replaceFunctionCalls(state);
        const std::string result = reduce(state.working, ReduceScope::Whole, state);
        evaluation.display = renderValue(readValue(result), kAnswerPicture);
    } catch (const EvaluationFailure& failure) {
        evaluation.display = failure.message();
        evaluation.beep = true;
    }
    evaluation.workingExpression = state.working;
    evaluation.lastReduction = state.lastReduction;
    return evaluation;
}

} // namespace vizadivu
