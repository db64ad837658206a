#include "formula/evaluation_state.h"

#include "formula/formula_arithmetic.h"

namespace vizadivu {

void EvaluationState::showInterim() {
    display = renderValue(readValue(working), kAnswerPicture);
}

} // namespace vizadivu
