#pragma once

#include "formula/evaluation_state.h"

namespace vizadivu {

// Replaces each function call of the working expression by the text of its value, the
// innermost call first, until no function name is left. Fails on a name followed by a
// letter, on a call without its closing parenthesis, and on invalid arguments.
void replaceFunctionCalls(EvaluationState& state);

} // namespace vizadivu
