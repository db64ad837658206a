/*
 * Turns a function-free expression into the text of its value. It first checks the letter rule for
 * the scope and the parenthesis count, then rewrites negated groups. It then replaces the
 * innermost parenthesised group with the result of reduceFlat, again and again, until none is
 * left. The final flat text is reduced once more and stored in the state.
 */
#include "formula/reduction.h"

#include "formula/evaluation_failure.h"
#include "formula/flat_reduction.h"
#include "formula/formula_text.h"

#include <algorithm>

namespace vizadivu {
namespace {

// "-(" becomes "-1*(" so that the group is multiplied by -1, except where the "-" is the
// sign of a power's exponent ("^-("), which ends the rewriting.
void rewriteNegatedGroups(std::string& text) {
    for (std::size_t pos = text.find("-("); pos != std::string::npos; pos = text.find("-(")) {
        // When the text does not begin with "-", pos cannot be 0 here, so text[pos - 1] stays in
        // range. A leading "-" skips the exponent test altogether.
        if (text.front() != '-' && text[pos - 1] == '^') {
            return;
        }
        // Inserting after the "-" removes this "-(" from the text, so the loop ends. For example,
        // "2*-(3+4)" becomes "2*-1*(3+4)".
        text.insert(pos + 1, "1*");
    }
}

} // namespace

std::string reduce(std::string text, ReduceScope scope, EvaluationState& state) {
    // Upper-case letters left in a whole expression are unexpanded names; argument scope lets them
    // through.
    if (scope == ReduceScope::Whole && std::any_of(text.begin(), text.end(), isUpperLetter)) {
        throw EvaluationFailure::syntax();
    }
    // Only the counts are compared here; a ")" before its "(" is caught by the loop below.
    if (std::count(text.begin(), text.end(), '(') != std::count(text.begin(), text.end(), ')')) {
        throw EvaluationFailure::unbalancedParentheses();
    }
    rewriteNegatedGroups(text);
    while (true) {
        const std::size_t close = text.find(')');
        const bool hasOpen = text.find('(') != std::string::npos;
        if (close == std::string::npos && !hasOpen) {
            break;
        }
        // The nearest "(" before the first ")" gives an innermost group. In "(2+(3*4))", close is
        // 7 and open is 3, so "3*4" becomes "12" and the text becomes "(2+12)".
        const std::size_t open =
            close == std::string::npos || close == 0 ? std::string::npos : text.rfind('(', close);
        // A ")" with no "(" before it, or an empty "()", is a syntax failure.
        if (open == std::string::npos || open + 1 == close) {
            throw EvaluationFailure::syntax();
        }
        text.replace(open, close + 1 - open, reduceFlat(text.substr(open + 1, close - open - 1)));
    }
    text = reduceFlat(std::move(text));
    state.lastReduction = text;
    return text;
}

} // namespace vizadivu
