#pragma once

#include "formula/evaluation_state.h"

#include <string>

namespace vizadivu {

// Whether a reduction works on the whole expression or on a function's argument.
enum class ReduceScope { Whole, Argument };

// Reduces an expression without functions to the text of its value: negated groups become
// products with -1, then the innermost parentheses are reduced one after the other, each
// piece by the operator rules. Records the result as the state's last reduction.
std::string reduce(std::string text, ReduceScope scope, EvaluationState& state);

} // namespace vizadivu
