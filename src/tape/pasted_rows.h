#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vizadivu {

// A pasted text read as tape rows: the amounts of its readable lines in order, and the
// numbers (from 1) of the lines that hold no amount. Blank lines are neither: a column
// copied from a sheet may hold empty cells and ends with a line break.
struct PastedRows {
    std::vector<double> amounts;
    std::vector<int> unreadableLines;
    // True when the text has more than one line that is not blank.
    bool severalLines = false;
};

// The amount of one pasted line: the line read as one number, or, for a line of
// tab-separated cells (a row copied from a sheet, "交通費\t1,280"), its one cell that reads
// as a number. Nothing for a line with no such cell or with several.
std::optional<double> readPastedLine(std::string_view line);

PastedRows readPastedRows(std::string_view text);

// The message that lists unreadable lines, one per line: "3 行目: 読み取れません". A long
// list ends after its first lines with how many more there are, so the message fits a
// screen.
std::string unreadableLinesMessage(const std::vector<int>& lines);

} // namespace vizadivu
