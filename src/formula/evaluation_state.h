#pragma once

#include <optional>
#include <string>

namespace vizadivu {

// What the steps of one evaluation share: the working expression being rewritten and the
// text of the last reduction that completed.
struct EvaluationState {
    std::string working;
    std::optional<std::string> lastReduction;

    // Reads the number the working expression begins with, as the answer display would show
    // it between steps: a number out of range ends the evaluation there.
    void checkInterim() const;
};

} // namespace vizadivu
