#pragma once

#include "calc/desk_operator.h"

#include <cstdint>
#include <string>

namespace vizadivu {

// The calculator values that belong to the program run rather than to one main window:
// they survive a visit to another tool, while the window's own engine is rebuilt.
struct DeskSharedState {
    DeskOperator savedOperator = DeskOperator::None;
    std::string savedOperandText;
    std::int64_t constantRepeatCounter = 0;
    std::int64_t equalsRepeatCounter = 0;
    bool emptyEqualsFlag = false;
    std::string savedAccumulatorText;
    std::int64_t resultsCounter = 0;
    bool newEntryRepeatFlag = false;
    double newEntryOperand = 0;
    DeskOperator newEntryOperator = DeskOperator::None;
    // Keep "＝" run by "M+"/"M-" or by "RM" from adding to the grand total.
    bool memoryEqualsFlag = false;
    bool recallFlag = false;
    // The rate of the tax keys, in percent.
    double taxRate = 10;
};

} // namespace vizadivu
