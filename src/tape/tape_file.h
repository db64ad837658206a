#pragma once

#include "common/record_file.h"
#include "tape/tax_tally.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vizadivu {

// What a tape file holds: line 1 the count, the total and the grid's top row (count and
// total empty while never set), then one amount per line. A tape with a row that is not
// 10 % or with other tax choices than the defaults adds, after the amounts, the line
// "税率別",inclusion (0 外税, 1 内税),rounding (0 切り捨て, 1 四捨五入, 2 切り上げ) and one
// line per row with its rate (10, 8 or 0): a file of a tape used as always stays as it was,
// and older files open unchanged.
struct TapeFileContents {
    std::optional<int> count;
    std::optional<double> total;
    int topRow = 1;
    std::vector<double> amounts;
    // Empty when every row is 10 %.
    std::vector<TaxClass> classes;
    TaxChoices choices;

    bool operator==(const TapeFileContents&) const = default;
};

// The largest count a tape file may hold: the tape's capacity.
inline constexpr int kTapeFileMaxCount = 1000;

// The records of a tape file: whole numbers without a decimal point, no exponent, a zero
// before the point of a magnitude below 1.
std::vector<Record> tapeFileRecords(const TapeFileContents& contents);
// False when the file could not be written (a previous file is then left as it was).
bool writeTapeFile(const std::filesystem::path& path, const TapeFileContents& contents);

// Reads the fields in order across commas and line ends, in any number form. Nothing for a
// file that is not a tape: a field that is not a number, a count that is not a whole
// number from 0 to 1000 (the top row likewise), fewer amounts than the count, or a value no double
// holds.
std::optional<TapeFileContents> parseTapeRecords(const std::vector<Record>& records);
std::optional<TapeFileContents> readTapeFile(const std::filesystem::path& path);

// A stored total that does not show as the sum of the rows (a file edited by hand or damaged)
// is replaced by that sum, so that the total always adds up what is shown; the message for
// the user says so. Empty when the total agrees.
std::string reconcileTapeTotal(TapeFileContents& contents);

} // namespace vizadivu
