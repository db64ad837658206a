#include "common/leading_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace vizadivu {
namespace {

bool isSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text without the characters the reading skips wherever they stand.
std::string withoutBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (!isSkipped(c)) {
            kept.push_back(c);
        }
    }
    return kept;
}

// Length of the run of digits starting at pos.
std::size_t digitRun(const std::string& s, std::size_t pos) {
    std::size_t end = pos;
    while (end < s.size() && isDigit(s[end])) {
        ++end;
    }
    return end - pos;
}

// A typed exponent ("+12", "-7", "0000005"), held within a million either way: far beyond
// any double, and far from overflowing when the mantissa's own magnitude is added.
long boundedExponent(std::string_view text) {
    constexpr long kBound = 1'000'000;
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    long exponent = 0;
    for (const char digit : text) {
        exponent = std::min(kBound, exponent * 10 + (digit - '0'));
    }
    return negative ? -exponent : exponent;
}

// The decimal exponent of the number s[first, end) that from_chars found out of range:
// positive for too large, negative for too small.
long decimalMagnitude(const std::string& s, std::size_t first, std::size_t end) {
    const std::size_t leading = s.find_first_of("123456789", first);
    const std::size_t point = s.find('.', first);
    const std::size_t ePos = s.find_first_of("eE", first);
    const std::size_t mantissaEnd = std::min(ePos, end);
    const std::size_t pointPos = std::min(point, mantissaEnd);
    long magnitude = static_cast<long>(pointPos) - static_cast<long>(leading);
    if (leading > pointPos) {
        ++magnitude;
    }
    if (ePos < end) {
        magnitude += boundedExponent(std::string_view(s).substr(ePos + 1, end - ePos - 1));
    }
    return magnitude;
}

} // namespace

double readLeadingNumber(std::string_view text) {
    const std::string s = withoutBlanks(text);
    std::size_t pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        negative = s[pos] == '-';
        ++pos;
    }
    const std::size_t mantissaStart = pos;
    const std::size_t intDigits = digitRun(s, pos);
    pos += intDigits;
    std::size_t fracDigits = 0;
    if (pos < s.size() && s[pos] == '.') {
        fracDigits = digitRun(s, pos + 1);
        pos += 1 + fracDigits;
    }
    if (intDigits + fracDigits == 0) {
        return 0.0;
    }
    std::size_t end = pos;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        std::size_t expPos = pos + 1;
        if (expPos < s.size() && (s[expPos] == '+' || s[expPos] == '-')) {
            ++expPos;
        }
        if (digitRun(s, expPos) > 0) {
            end = expPos + digitRun(s, expPos);
        }
    }
    double value = 0.0;
    const auto result = std::from_chars(s.data() + mantissaStart, s.data() + end, value);
    if (result.ec == std::errc::result_out_of_range) {
        value = decimalMagnitude(s, mantissaStart, end) > 0 ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

} // namespace vizadivu
