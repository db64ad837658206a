#pragma once

#include "formula/slot_table.h"

#include <string>
#include <vector>

namespace vizadivu {

// The printed lines: the head of the current slot followed by the working expression,
// "   = " and the result of the last reduction, a rule of 60 "-", then every non-empty
// slot entry in letter order.
std::vector<std::string> formulaPrintout(const SlotTable& slots, int currentSlot,
                                         const std::string& workingExpression,
                                         const std::string& lastReduction);

} // namespace vizadivu
