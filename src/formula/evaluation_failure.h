#pragma once

#include <string>

namespace vizadivu {

// Why an evaluation ended early. Thrown from deep inside the rewriting steps and caught once
// by the evaluator, which turns it into the answer display.
class EvaluationFailure {
  public:
    // A grammar fault, also an invalid argument (logarithm of 0, square root of a negative
    // number …) and a call without its closing parenthesis.
    static EvaluationFailure syntax() { return EvaluationFailure("文法エラー！"); }
    static EvaluationFailure unbalancedParentheses() {
        return EvaluationFailure("文法エラー！ｶｯｺが合わない");
    }
    static EvaluationFailure selfReference() { return EvaluationFailure("文法エラー！自己変数"); }
    static EvaluationFailure divisionByZero() { return EvaluationFailure("文法エラー！0で除算"); }
    // A result too large for a number.
    static EvaluationFailure overflow() { return EvaluationFailure("文法エラー！オーバーフロー"); }

    const std::string& message() const { return message_; }

  private:
    explicit EvaluationFailure(std::string message) : message_(std::move(message)) {}
    std::string message_;
};

} // namespace vizadivu
