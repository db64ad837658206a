#include "formula/syntax_check.h"

#include "formula/evaluation_failure.h"
#include "formula/formula_arithmetic.h"
#include "formula/formula_text.h"

#include <algorithm>
#include <cctype>

namespace vizadivu {
namespace {

// A pair of neighbouring characters that no formula may hold: ")" before a letter or a
// digit, a digit before "(", and a digit next to a letter on either side.
bool isForbiddenPair(char first, char second) {
    return (first == ')' && (isLetter(second) || isDigit(second))) ||
           (isDigit(first) && (second == '(' || isLetter(second))) ||
           (isLetter(first) && isDigit(second));
}

bool isSign(char c) {
    return c == '+' || c == '-';
}

bool isOperator(char c) {
    return isSign(c) || c == '*' || c == '/' || c == '^';
}

bool isKnown(char c) {
    return isDigit(c) || isLetter(c) || isOperator(c) || c == '.' || c == '(' || c == ')' ||
           c == ' ';
}

// Every operator stands between two operands, except a sign: one "+" or "-" may begin an
// operand at the start, after "(" and after an operator (2*-3, 2^-1, 3++4). So 3+*2, 2**3,
// 5+, *5 and --3 are no formulas. Blanks are passed over; where they stand is the
// reduction's concern. A text that is no formula would otherwise be read as the number it
// happens to begin with.
void checkCharactersAndOperators(std::string_view text) {
    enum class After { Start, Open, Operator, Sign, Operand };
    After after = After::Start;
    for (const char c : text) {
        if (!isKnown(c)) {
            throw EvaluationFailure::syntax();
        }
        const bool wantsOperand = after == After::Operator || after == After::Sign;
        if (c == ' ') {
            continue;
        }
        if (isOperator(c) && after == After::Operand) {
            after = After::Operator;
        } else if (isSign(c) &&
                   (after == After::Start || after == After::Open || after == After::Operator)) {
            after = After::Sign;
        } else if (isOperator(c) || (c == ')' && wantsOperand)) {
            throw EvaluationFailure::syntax();
        } else {
            after = c == '(' ? After::Open : After::Operand;
        }
    }
    if (after == After::Operator || after == After::Sign) {
        throw EvaluationFailure::syntax();
    }
}

bool isFunctionName(std::string_view letters) {
    return std::any_of(
        std::begin(kFunctionNames), std::end(kFunctionNames), [letters](std::string_view name) {
            return std::equal(name.begin(), name.end(), letters.begin(), letters.end(),
                              [](char a, char b) { return std::tolower(a) == std::tolower(b); });
        });
}

// Once expanded, letters that are no function name before its "(" name nothing: "xSin(30)"
// or "Sin (30)" would otherwise be read as whatever number is left when the name is passed.
void checkNamesLeft(std::string_view expanded) {
    for (std::size_t at = 0; at < expanded.size();) {
        if (!isLetter(expanded[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < expanded.size() && isLetter(expanded[end])) {
            ++end;
        }
        if (!isFunctionName(expanded.substr(at, end - at)) || end == expanded.size() ||
            expanded[end] != '(') {
            throw EvaluationFailure::syntax();
        }
        at = end;
    }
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
    checkCharactersAndOperators(formula);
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

void checkExpanded(std::string_view expanded) {
    checkCharactersAndOperators(expanded);
    checkNamesLeft(expanded);
}

} // namespace vizadivu
