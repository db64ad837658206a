#pragma once

#include <string>
#include <string_view>

namespace vizadivu {

// The numbers of the formula calculator: every intermediate value is a decimal text, read
// back with the leading-number reading and rendered with one of these pictures.
inline constexpr std::string_view kPiPicture = "0.#################";
inline constexpr std::string_view kFunctionPicture = "#0.##############";
inline constexpr std::string_view kStepPicture = "#0.##################";
inline constexpr std::string_view kAnswerPicture = "#,0.################# ";

// The leading-number reading of text; a number too large to hold fails as an overflow.
double readValue(std::string_view text);
// value rendered with picture; a value that is not a finite number fails as an overflow.
std::string renderValue(double value, std::string_view picture);

// π as the calculator knows it: 4 × arctangent of 1.
double calculatorPi();

// One operator step: op is one of ^ / * + -. Division by zero and invalid powers fail
// with their messages, results too large fail as an overflow.
double applyOperator(char op, double left, double right);

// The calculator's functions by index in the order Abs, Atn, Cos, Exp, Fix, Int, Log, Sin,
// Sqr, Tan; angles in degrees.
inline constexpr int kFunctionCount = 10;
inline constexpr std::string_view kFunctionNames[kFunctionCount] = {
    "Abs", "Atn", "Cos", "Exp", "Fix", "Int", "Log", "Sin", "Sqr", "Tan"};
double applyFunction(int function, double x);

} // namespace vizadivu
