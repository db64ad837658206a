#pragma once

#include <optional>
#include <string>

namespace vizadivu {

// What the steps of one evaluation share: the working expression being rewritten, the
// answer display as it stands, and the text of the last reduction that completed.
struct EvaluationState {
    std::string working;
    // Nothing while the evaluation has not shown anything yet.
    std::optional<std::string> display;
    std::optional<std::string> lastReduction;

    // Shows the number the working expression begins with, as an interim answer.
    void showInterim();
};

} // namespace vizadivu
