#pragma once

#include "formula/evaluation_state.h"
#include "formula/slot_formulas.h"

#include <string>

namespace vizadivu {

// Replaces every "Pi" (any case) that is followed by an operator, ")" or a space by the
// digits of π. "Pi" followed by anything else stays.
void expandPi(std::string& text);

// Expands Pi and the slot letters of the working expression in passes until no reference
// is left: a letter followed by an operator, ")" or a space stands for its slot's formula
// in parentheses ("0" for an empty slot). Fails on a reference to the current slot at any
// depth ("文法エラー！自己変数") and when the text grows beyond 500 characters.
void expandNames(EvaluationState& state, const SlotFormulas& slots, int currentSlot);

} // namespace vizadivu
