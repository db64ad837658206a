#pragma once

#include <string>
#include <string_view>

namespace vizadivu {

// Drop-plus: the first occurrence of each of "++", "-+", "*+", "/+", "^+" and "(+", in
// this order, loses its "+". True when one of those first occurrences began the text.
bool dropPlus(std::string& text);

// The checks on a raw formula before anything is expanded: only characters the evaluator
// knows, an operand on both sides of every operator, a number and a name joined by an
// operator, a parenthesis that touches no number and follows no name. Cleans the formula
// up (redundant "+" signs) and fails with "文法エラー！".
void checkSyntax(std::string& formula);

// The checks once Pi and the slots are expanded: the slots' formulas obey the same rules of
// characters and operators, and a letter left can only begin a function call.
void checkExpanded(std::string_view expanded);

} // namespace vizadivu
