#include "formula/flat_reduction.h"

#include "formula/evaluation_failure.h"
#include "formula/formula_arithmetic.h"
#include "formula/formula_text.h"
#include "formula/syntax_check.h"

#include <string_view>

namespace vizadivu {
namespace {

constexpr std::size_t kFlatLimit = 100;

bool isNumberCharacter(char c) {
    return isDigit(c) || c == '.';
}
bool isOperator(char c) {
    return std::string_view("+-*/").find(c) != std::string_view::npos;
}

void removeLeadingPlus(std::string& flat) {
    if (!flat.empty() && flat.front() == '+') {
        flat.erase(0, 1);
    }
}

// The operands around the operator at `at`, and the texts before and after them.
struct OperatorStep {
    std::string prefix;
    std::string left;
    std::string right;
    std::string suffix;
};

// A left operand is an unsigned number, optionally with one "-" before it as its sign; a
// right operand a number, optionally with a "-" directly behind the operator.
OperatorStep scanOperands(const std::string& flat, std::size_t at) {
    std::size_t leftStart = at;
    bool signTaken = false;
    while (leftStart > 0) {
        const char c = flat[leftStart - 1];
        if (signTaken || !(isNumberCharacter(c) || c == '-')) {
            break;
        }
        signTaken = c == '-';
        --leftStart;
    }
    std::size_t rightEnd = at + 1;
    while (rightEnd < flat.size()) {
        const char c = flat[rightEnd];
        const bool minusAfterNumber = c == '-' && isNumberCharacter(flat[rightEnd - 1]);
        if (!(isNumberCharacter(c) || c == '-') || minusAfterNumber) {
            break;
        }
        ++rightEnd;
    }
    return {flat.substr(0, leftStart), flat.substr(leftStart, at - leftStart),
            flat.substr(at + 1, rightEnd - at - 1), flat.substr(rightEnd)};
}

// The result with the sign that keeps it apart from the text before it.
std::string splice(char op, const std::string& flat, OperatorStep step, std::string result) {
    if (op != '^') {
        if (result.front() != '-' && (step.prefix.empty() || !isOperator(step.prefix.back()))) {
            result.insert(0, 1, '+');
        }
    } else {
        // The left operand's "-" was the subtraction before the power: 3-2^2 is 3-4.
        if (!step.left.empty() && step.left.front() == '-' && !step.prefix.empty() &&
            isNumberCharacter(step.prefix.back()) && isDigit(result.front())) {
            result.insert(0, 1, '-');
        }
        // A leading "-" negates the power, not its base: -2^2 is -4.
        if (flat.front() == '-' && (step.prefix.empty() || step.prefix.front() != '-')) {
            step.prefix.insert(0, 1, '-');
        }
    }
    return step.prefix + result + step.suffix;
}

void normalizeAfterStep(std::string& flat) {
    replaceRepeatedly(flat, "+-", "-");
    removeLeadingPlus(flat);
    replaceRepeatedly(flat, "++", "+");
    if (flat.starts_with("-.")) {
        flat.insert(1, 1, '0');
    } else if (flat.starts_with(".")) {
        flat.insert(0, 1, '0');
    }
}

// The operator to reduce next: the first one of its class; for a subtraction the first "-"
// that is not the sign at the very beginning.
std::size_t findOperator(const std::string& flat, char op) {
    return flat.find(op, op == '-' ? 1 : 0);
}

bool isSingleNumber(const std::string& flat) {
    return flat.find('-', flat.starts_with("-") ? 1 : 0) == std::string::npos;
}

bool hasPending(const std::string& flat, char op) {
    return op == '-' ? !isSingleNumber(flat) : flat.find(op) != std::string::npos;
}

// Performs every step of one operator class.
void reduceClass(std::string& flat, char op) {
    while (hasPending(flat, op)) {
        const std::string before = flat;
        dropPlus(flat);
        removeLeadingPlus(flat);
        const std::size_t at = findOperator(flat, op);
        if (at == std::string::npos) {
            return;
        }
        const OperatorStep step = scanOperands(flat, at);
        const double value = applyOperator(op, readValue(step.left), readValue(step.right));
        flat = splice(op, flat, step, renderValue(value, kStepPicture));
        normalizeAfterStep(flat);
        // A step that gives back the text it began with would repeat for ever (a blank or a
        // stray letter beside an operator does that): such a piece is not a formula.
        if (characterCount(before) > kFlatLimit || flat == before) {
            throw EvaluationFailure::syntax();
        }
    }
}

} // namespace

std::string reduceFlat(std::string flat) {
    replaceRepeatedly(flat, ".-", "-");
    for (char op : {'^', '/', '*', '+', '-'}) {
        reduceClass(flat, op);
    }
    return flat;
}

} // namespace vizadivu
