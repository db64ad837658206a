#include "tape/tape_entry.h"

#include "common/number_pattern.h"
#include "tape/tape_texts.h"

#include <cmath>
#include <optional>
#include <utility>

namespace vizadivu {
namespace {

struct OperatorForm {
    std::string_view text;
    // The amount of the two operands; `sign` applies to the first.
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

constexpr std::string_view kOperators = "+-*/";
constexpr std::string_view kBlanks = " \t\r\n";

// Operators and the blank as a Japanese input method or a pasted text writes them.
constexpr std::pair<std::string_view, std::string_view> kAsciiSpellings[] = {
    {"＋", "+"}, {"－", "-"}, {"−", "-"}, {"＊", "*"},
    {"／", "/"}, {"×", "*"},  {"÷", "/"}, {"\u3000", " "},
};

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The entry without invisible characters and with ASCII operators, so that the operator forms
// find what the person typed.
std::string normalized(std::string_view entry) {
    std::string text = withoutFormatCharacters(entry);
    for (const auto& [spelling, ascii] : kAsciiSpellings) {
        for (std::size_t at = text.find(spelling); at != std::string::npos;
             at = text.find(spelling, at + ascii.size())) {
            text.replace(at, spelling.size(), ascii);
        }
    }
    return std::string(trimmed(text));
}

std::optional<double> readNumber(std::string_view text) {
    return readPastedNumber(text, kTapeDigits).value;
}

// One side of an operator form. Its number ends at a further operator ("10-5" before "*"
// reads as 10: the forms have no precedence), but what follows must still be numbers, so
// that nothing unreadable is passed over.
std::optional<double> readOperand(std::string_view side) {
    std::optional<double> first;
    std::size_t start = 0;
    while (start <= side.size()) {
        const std::size_t end = std::min(side.find_first_of(kOperators, start + 1), side.size());
        const std::optional<double> piece = readNumber(side.substr(start, end - start));
        if (!piece) {
            return std::nullopt;
        }
        first = first ? first : piece;
        start = end;
        if (start == side.size()) {
            break;
        }
    }
    return first;
}

std::optional<double> readAmount(std::string_view entry) {
    double sign = 1;
    std::string_view operands = entry;
    if (entry.front() == '-' || entry.front() == '+') {
        sign = entry.front() == '-' ? -1 : 1;
        operands.remove_prefix(1);
    }
    for (const OperatorForm& form : kOperatorForms) {
        const std::size_t at = operands.find(form.text);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::optional<double> first = readOperand(operands.substr(0, at));
        const std::optional<double> second = readOperand(operands.substr(at + form.text.size()));
        if (!first || !second || (form.combine == divide && *second == 0)) {
            return std::nullopt;
        }
        return form.combine(sign, *first, *second);
    }
    return readNumber(entry);
}

} // namespace

TapeEntryReading readTapeEntry(std::string_view entry) {
    const std::string text = normalized(entry);
    if (text.empty()) {
        return {TapeEntryReading::Kind::Empty, 0};
    }
    const std::optional<double> amount = readAmount(text);
    if (!amount || !std::isfinite(*amount)) {
        return {};
    }
    // "-0" adds nothing and must not show as "-0.".
    return {TapeEntryReading::Kind::Amount, *amount == 0 ? 0.0 : *amount};
}

std::string tapeLiveView(std::string_view entry) {
    const TapeEntryReading reading = readTapeEntry(entry);
    switch (reading.kind) {
    case TapeEntryReading::Kind::Amount:
        return formatNumber(reading.amount, kTapeLiveViewPattern);
    case TapeEntryReading::Kind::Empty:
        return {};
    case TapeEntryReading::Kind::Refused:
        break;
    }
    return std::string(entry);
}

} // namespace vizadivu
