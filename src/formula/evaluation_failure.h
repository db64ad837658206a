#pragma once

#include <optional>
#include <string>

namespace vizadivu {

// Why an evaluation ended early. Thrown from deep inside the rewriting steps and caught once
// by the evaluator, which turns it into the answer display.
class EvaluationFailure {
  public:
    // A grammar fault: "文法エラー！". `refocus` also puts the cursor back in the formula box.
    static EvaluationFailure syntax(bool refocus = false) {
        return EvaluationFailure("文法エラー！", refocus);
    }
    static EvaluationFailure unbalancedParentheses() {
        return EvaluationFailure("文法エラー！ｶｯｺが合わない", false);
    }
    static EvaluationFailure selfReference() {
        return EvaluationFailure("文法エラー！自己変数", false);
    }
    static EvaluationFailure divisionByZero() {
        return EvaluationFailure("文法エラー！0で除算", false);
    }
    // An invalid argument (logarithm of 0, square root of a negative number …).
    static EvaluationFailure invalidArgument() { return syntax(true); }
    // A result too large for a number: the evaluation just stops, silently.
    static EvaluationFailure overflow() { return EvaluationFailure(std::nullopt, false); }

    // Nothing for a silent end (no message, no beep).
    const std::optional<std::string>& message() const { return message_; }
    bool refocus() const { return refocus_; }

  private:
    EvaluationFailure(std::optional<std::string> message, bool refocus)
        : message_(std::move(message)), refocus_(refocus) {}
    std::optional<std::string> message_;
    bool refocus_;
};

} // namespace vizadivu
