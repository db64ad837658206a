#pragma once

#include "common/ports/printer_port.h"

#include <vector>

namespace vizadivu {

// Where a tape row is printed: pages hold 4 columns of 60 lines, filled column by column.
struct TapePrintSlot {
    int page = 1;   // from 1
    int column = 0; // 0 to 3
    int line = 1;   // 1 to 60

    bool operator==(const TapePrintSlot&) const = default;
};

TapePrintSlot tapePrintSlot(int row);

// The printout of rows 1 to count of the value list: per row its number "12:" ending at
// 11 widths and its amount ending at 31 widths from the column's start, 27 widths per
// column; line L at 3 + 1.2 × L heights from the top.
std::vector<PositionedText> tapePrintout(const std::vector<double>& valueList, int count);

// The font the tape is printed in, with a Japanese monospaced gothic font for systems
// without the first, and the 112 × 76 units a page of the layout needs.
PrintFont tapePrintFont();

} // namespace vizadivu
