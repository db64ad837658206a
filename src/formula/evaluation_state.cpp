/*
 * Calls readValue on the working expression and discards the value.
 */
#include "formula/evaluation_state.h"

#include "formula/formula_arithmetic.h"

namespace vizadivu {

void EvaluationState::checkInterim() const {
    readValue(working);
}

} // namespace vizadivu
