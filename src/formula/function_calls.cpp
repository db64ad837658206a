#include "formula/function_calls.h"

#include "formula/evaluation_failure.h"
#include "formula/formula_arithmetic.h"
#include "formula/formula_text.h"
#include "formula/reduction.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

namespace vizadivu {
namespace {

constexpr int kCaseForms = 8;
constexpr std::size_t kNameLength = 3;

struct NameForm {
    std::string reversed;
    int function = 0;
};

// Each function name in its eight upper/lower-case forms, written backwards, so that a
// search of the reversed expression finds the last occurrence of the name.
std::array<NameForm, kFunctionCount * kCaseForms> reversedNameForms() {
    std::array<NameForm, kFunctionCount * kCaseForms> forms;
    for (int function = 0; function < kFunctionCount; ++function) {
        const std::string_view name = kFunctionNames[function];
        for (int form = 0; form < kCaseForms; ++form) {
            std::string reversed(name.rbegin(), name.rend());
            for (std::size_t i = 0; i < kNameLength; ++i) {
                const bool lower = (form >> (kNameLength - 1 - i)) & 1;
                reversed[i] = lower ? static_cast<char>(std::tolower(reversed[i]))
                                    : static_cast<char>(std::toupper(reversed[i]));
            }
            forms[function * kCaseForms + form] = {reversed, function};
        }
    }
    return forms;
}

struct Call {
    std::size_t start = 0;
    std::size_t end = 0; // the closing parenthesis
    int function = 0;
};

// The call whose name stands furthest right: nothing nested can follow it inside its own
// parentheses, so it is an innermost call. Nothing when no name is left.
std::optional<Call> innermostCall(const std::string& text) {
    static const auto forms = reversedNameForms();
    const std::string reversed(text.rbegin(), text.rend());
    std::optional<Call> found;
    std::size_t nearest = std::string::npos;
    for (const NameForm& form : forms) {
        const std::size_t at = reversed.find(form.reversed);
        if (at < nearest) {
            nearest = at;
            found = Call{text.size() - kNameLength - at, 0, form.function};
        }
    }
    if (!found) {
        return std::nullopt;
    }
    // The call ends where its parentheses balance, counted from just behind the name.
    int open = 0;
    int close = 0;
    for (std::size_t i = found->start + kNameLength; i < text.size(); ++i) {
        open += text[i] == '(' ? 1 : 0;
        close += text[i] == ')' ? 1 : 0;
        if (open == close) {
            found->end = i;
            return found;
        }
    }
    throw EvaluationFailure::syntax();
}

} // namespace

void replaceFunctionCalls(EvaluationState& state) {
    while (const std::optional<Call> call = innermostCall(state.working)) {
        const std::size_t argumentStart = call->start + kNameLength;
        const std::string argument =
            state.working.substr(argumentStart, call->end + 1 - argumentStart);
        if (argument.size() == 1 && isUpperLetter(argument[0])) {
            throw EvaluationFailure::syntax();
        }
        const double x = readValue(reduce(argument, ReduceScope::Argument, state));
        const std::string value = renderValue(applyFunction(call->function, x), kFunctionPicture);
        state.working.replace(call->start, call->end + 1 - call->start, value);
        state.checkInterim();
    }
}

} // namespace vizadivu
