/*
 * Writes a double the way BASIC prints numbers. toDecimal takes 15 significant digits and the
 * exponent from printf's exponent form, and numberAsText picks fixedForm or exponentForm from that
 * exponent.
 */
#include "common/number_text.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace vizadivu {
namespace {

// The 15 significant digits (trailing zeros dropped) and the decimal exponent of value.
struct Decimal {
    std::string digits;
    int exponent = 0; // value = 0.d1d2d3… × 10^(exponent + 1)
};

Decimal toDecimal(double magnitude) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    const std::string text = buffer;
    const std::size_t ePos = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, ePos - 2);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    return {digits, std::stoi(text.substr(ePos + 1))};
}

std::string exponentForm(const Decimal& d) {
    std::string mantissa = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        mantissa += "." + d.digits.substr(1);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    return mantissa + exponent;
}

std::string fixedForm(const Decimal& d) {
    if (d.exponent < 0) {
        // Below 1 the digits follow the point after -exponent - 1 zeros: 0.0005 has exponent -4
        // and gives ".0005".
        return "." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    const auto intLength = static_cast<std::size_t>(d.exponent + 1);
    if (d.digits.size() <= intLength) {
        // Whole numbers are padded with zeros: 1500 has digits "15" and exponent 3, so it gives
        // "1500".
        return d.digits + std::string(intLength - d.digits.size(), '0');
    }
    return d.digits.substr(0, intLength) + "." + d.digits.substr(intLength);
}

} // namespace

std::string numberAsText(double value) {
    if (std::isnan(value)) {
        return " 0";
    }
    const std::string sign = value < 0 ? "-" : " ";
    if (std::isinf(value)) {
        // Infinity prints as the largest finite double at 15 digits.
        return sign + "1.79769313486232E+308";
    }
    if (value == 0) {
        return " 0";
    }
    const Decimal d = toDecimal(std::fabs(value));
    // Exponents -4 through 14 fit in fixed form; 0.00005, with exponent -5, prints as "5E-05", and
    // 1E+15 takes exponent form.
    const bool fixed = d.exponent >= -4 && d.exponent < 15;
    return sign + (fixed ? fixedForm(d) : exponentForm(d));
}

} // namespace vizadivu
