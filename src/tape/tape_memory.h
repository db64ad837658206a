#pragma once

#include "tape/tax_class.h"

#include <vector>

namespace vizadivu {

// The adding machine's values that outlive its window: the amounts of the tape rows
// (index i holds row i; index 0 is unused) and whether a tape file was opened or saved,
// which keeps the amounts when the window is shown again. Each row's tax class stands beside
// its amount at the same index.
struct TapeMemory {
    std::vector<double> valueList;
    std::vector<TaxClass> classList;
    bool fileFlag = false;
};

} // namespace vizadivu
