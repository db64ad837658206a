#include "tape/tape_entry.h"

#include "common/leading_number.h"
#include "common/number_pattern.h"
#include "tape/tape_texts.h"

#include <cmath>

namespace vizadivu {
namespace {

struct OperatorForm {
    std::string_view text;
    // The amount of the two leading-number readings; `sign` applies to the first.
    double (*combine)(double sign, double first, double second);
};

double subtract(double sign, double first, double second) {
    return sign * first - second;
}
double add(double sign, double first, double second) {
    return sign * first + second;
}
double multiply(double sign, double first, double second) {
    return (sign * first) * second;
}
double divide(double sign, double first, double second) {
    return (sign * first) / second;
}

// The order decides: "100+-20" must split at "+-", not at "+" or "-".
constexpr OperatorForm kOperatorForms[] = {
    {"+-", subtract}, {"-+", subtract}, {"--", add}, {"++", add},
    {"*", multiply},  {"/", divide},    {"+", add},  {"-", subtract},
};

bool isSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// True when the digits of text start at pos; pos moves past them.
bool skipDigits(const std::string& text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    return pos > start;
}

// True when the whole text, blanks aside, is one number: sign, digits with at most one
// decimal point, and an optional exponent.
bool readsWholeAsNumber(std::string_view entry) {
    std::string text;
    for (char c : entry) {
        if (!isSkipped(c)) {
            text.push_back(c);
        }
    }
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
    bool hasDigits = skipDigits(text, pos);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        hasDigits = skipDigits(text, pos) || hasDigits;
    }
    if (!hasDigits) {
        return false;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            ++pos;
        }
        if (!skipDigits(text, pos)) {
            return false;
        }
    }
    return pos == text.size();
}

} // namespace

std::optional<double> readTapeEntry(std::string_view entry) {
    double amount = readLeadingNumber(entry);
    double sign = 1;
    std::string_view operands = entry;
    if (!entry.empty() && entry.front() == '-') {
        operands.remove_prefix(1);
        sign = -1;
    }
    for (const OperatorForm& form : kOperatorForms) {
        const std::size_t at = operands.find(form.text);
        if (at == std::string_view::npos) {
            continue;
        }
        const double first = readLeadingNumber(operands.substr(0, at));
        const double second = readLeadingNumber(operands.substr(at + form.text.size()));
        if (form.combine == divide && second == 0) {
            return std::nullopt;
        }
        amount = form.combine(sign, first, second);
        break;
    }
    if (!std::isfinite(amount)) {
        return std::nullopt;
    }
    // "-0" adds nothing and must not show as "-0.".
    return amount == 0 ? 0.0 : amount;
}

std::string tapeLiveView(std::string_view entry) {
    const bool mayHoldOperator = entry.find_first_of("/-") != std::string_view::npos;
    if (mayHoldOperator || !readsWholeAsNumber(entry)) {
        return std::string(entry);
    }
    const double value = readLeadingNumber(entry);
    if (!std::isfinite(value)) {
        return std::string(entry);
    }
    return formatNumber(value, kTapeLiveViewPattern);
}

} // namespace vizadivu
