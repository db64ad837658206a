#include "formula/syntax_check.h"

#include "formula/evaluation_failure.h"
#include "formula/formula_text.h"

#include <string_view>

namespace vizadivu {
namespace {

// A pair of neighbouring characters that no formula may hold: ")" before a letter or a
// digit, a digit before "(", and a digit next to a letter on either side.
bool isForbiddenPair(char first, char second) {
    return (first == ')' && (isLetter(second) || isDigit(second))) ||
           (isDigit(first) && (second == '(' || isLetter(second))) ||
           (isLetter(first) && isDigit(second));
}

} // namespace

bool dropPlus(std::string& text) {
    bool atStart = false;
    for (std::string_view pair : {"++", "-+", "*+", "/+", "^+", "(+"}) {
        const std::size_t pos = text.find(pair);
        if (pos != std::string::npos) {
            atStart = atStart || pos == 0;
            text.erase(pos + 1, 1);
        }
    }
    return atStart;
}

void checkSyntax(std::string& formula) {
    for (std::size_t i = 1; i < formula.size(); ++i) {
        if (isForbiddenPair(formula[i - 1], formula[i])) {
            throw EvaluationFailure::syntax();
        }
    }
    if (dropPlus(formula)) {
        throw EvaluationFailure::syntax();
    }
    if (!formula.empty() && formula.front() == '+') {
        formula.erase(0, 1);
    }
}

} // namespace vizadivu
