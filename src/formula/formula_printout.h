#pragma once

#include "formula/slot_table.h"

#include <string>
#include <vector>

namespace vizadivu {

// The printed lines: the head of the current slot followed by the working expression,
// "   = " and the result, a rule of 60 "-", then every non-empty slot entry in letter order.
// `result` is the reduced text of the formula's value, or the message (beginning with
// "文法エラー！") that refused it, printed as it stands.
std::vector<std::string> formulaPrintout(const SlotTable& slots, int currentSlot,
                                         const std::string& workingExpression,
                                         const std::string& result);

} // namespace vizadivu
