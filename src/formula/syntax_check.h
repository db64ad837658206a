#pragma once

#include <string>

namespace vizadivu {

// Drop-plus: the first occurrence of each of "++", "-+", "*+", "/+", "^+" and "(+", in
// this order, loses its "+". True when one of those first occurrences began the text.
bool dropPlus(std::string& text);

// The checks on a raw formula before anything is expanded: a number and a name must be
// joined by an operator, a parenthesis may not touch a number or follow a name, and the
// formula may not begin with a doubled sign. Cleans the formula up (redundant "+" signs)
// and fails with "文法エラー！".
void checkSyntax(std::string& formula);

} // namespace vizadivu
