#pragma once

#include <string>

namespace vizadivu {

// Reduces a piece without parentheses to the text of its value, one operator step at a
// time and operator class by operator class: all "^", then "/", "*", "+" and last the
// subtractions, each step splicing its rendered result back into the text. Fails with
// "文法エラー！" when a step begins on more than 100 characters or cannot make progress.
std::string reduceFlat(std::string flat);

} // namespace vizadivu
