#pragma once

#include "common/ports/printer_port.h"
#include "tape/tax_tally.h"

#include <string>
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

// A line printed after the rows in their layout: a label where the row numbers stand and a
// figure where the amounts stand.
struct TapePrintLine {
    std::string label;
    std::string figure;
};

// The lines that end a printed tape, as the window shows its totals: "合計" with the total,
// then the count with "件".
std::vector<TapePrintLine> tapeTotalLines(double total, int count);

// The tally by tax rate as printed lines: a heading "税率別", then for each class and for
// the sums its name with its total, and its tax, amount without and amount with tax
// ("税", "税抜", "税込").
std::vector<TapePrintLine> tallyPrintLines(const TaxTally& tally);

// Adds the lines to the printout of `rows` rows, on the lines that follow the last row.
void appendPrintLines(std::vector<PositionedText>& printout, int rows,
                      const std::vector<TapePrintLine>& lines);

// The font the tape is printed in, with a Japanese monospaced gothic font for systems
// without the first, and the 112 × 76 units a page of the layout needs.
PrintFont tapePrintFont();

} // namespace vizadivu
