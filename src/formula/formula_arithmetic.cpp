/*
 * Reads values out of decimal text, renders them back with a picture, and applies the calculator's
 * five operators and ten functions. Results that could become NaN or infinite pass through finite,
 * so callers get either a finite double or an EvaluationFailure. Trigonometric functions take
 * degrees, converted with calculatorPi, and Atn returns degrees.
 */
#include "formula/formula_arithmetic.h"

#include "common/leading_number.h"
#include "common/number_pattern.h"
#include "formula/evaluation_failure.h"

#include <cmath>

namespace vizadivu {
namespace {

// NaN comes from an operation with no real result, such as pow(-8, 0.5), and fails as syntax;
// infinity comes from one too large, such as 1e308 * 10, and fails as an overflow.
double finite(double value) {
    if (std::isnan(value)) {
        throw EvaluationFailure::syntax();
    }
    if (std::isinf(value)) {
        throw EvaluationFailure::overflow();
    }
    return value;
}

double power(double base, double exponent) {
    // Zero to a negative power is 1 over zero, so it gets the division message before pow can
    // return infinity.
    if (base == 0 && exponent < 0) {
        throw EvaluationFailure::divisionByZero();
    }
    return finite(std::pow(base, exponent));
}

// An angle in degrees as radians: x times π, divided by 180.
double radians(double degrees) {
    return finite(degrees * calculatorPi()) / 180;
}

// The enumerators follow the order of kFunctionNames, so an index taken from that table selects
// the matching case below.
enum Function { Abs, Atn, Cos, Exp, Fix, Int, Log, Sin, Sqr, Tan };

} // namespace

double readValue(std::string_view text) {
    const double value = readLeadingNumber(text);
    // Any reading that is not finite, NaN included, is reported as an overflow rather than as
    // syntax.
    if (!std::isfinite(value)) {
        throw EvaluationFailure::overflow();
    }
    return value;
}

std::string renderValue(double value, std::string_view picture) {
    return formatNumber(finite(value), picture);
}

double calculatorPi() {
    return 4 * std::atan(1.0);
}

double applyOperator(char op, double left, double right) {
    switch (op) {
    case '^':
        return power(left, right);
    case '/':
        // Only an exact zero is refused here; a tiny non-zero divisor that overflows is caught by
        // finite.
        if (right == 0) {
            throw EvaluationFailure::divisionByZero();
        }
        return finite(left / right);
    case '*':
        return finite(left * right);
    case '+':
        return finite(left + right);
    // Any op other than the four above is taken as subtraction.
    default:
        return finite(left - right);
    }
}

double applyFunction(int function, double x) {
    switch (function) {
    case Abs:
        return std::fabs(x);
    case Atn:
        // The result is in degrees: atan(1) is π/4, which becomes 45.
        return std::atan(x) * 180 / calculatorPi();
    case Cos:
        return std::cos(radians(x));
    case Exp:
        return finite(std::exp(x));
    case Fix:
        // Fix truncates toward zero (-2.5 gives -2), while Int floors (-2.5 gives -3).
        return std::trunc(x);
    case Int:
        return std::floor(x);
    case Log:
        // Log of zero or of a negative, like Sqr of a negative, has no real value and fails as
        // syntax.
        if (x <= 0) {
            throw EvaluationFailure::syntax();
        }
        return std::log(x);
    case Sin:
        return std::sin(radians(x));
    case Sqr:
        if (x < 0) {
            throw EvaluationFailure::syntax();
        }
        return std::sqrt(x);
    // Any other index, including one out of range, is taken as Tan.
    default:
        return std::tan(radians(x));
    }
}

} // namespace vizadivu
