/*
 * Writes the tape as text a spreadsheet can read, once tab-separated for the clipboard and once as
 * CSV with tax classes. Both go through sheetLines, which walks rows 1 to the count and ends with
 * the total line. withCsvExtension prepares the save path for the CSV.
 */
#include "tape/tape_sheet.h"

#include "common/number_pattern.h"
#include "tape/adding_tape.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace vizadivu {
namespace {

// The places of the tape's amount pattern.
constexpr int kAmountPlaces = 6;
constexpr std::string_view kCsvExtension = ".csv";

std::string amountText(double amount) {
    return plainDecimal(amount, kAmountPlaces);
}

std::string sheetLines(const AddingTape& tape, char separator, std::string_view lineEnd,
                       bool withClass) {
    std::string text;
    double runningTotal = 0;
    for (int row = 1; row <= tape.count(); ++row) {
        // The running total is summed here in doubles, while the closing line takes the tape's own
        // total instead.
        runningTotal += tape.amount(row);
        text += std::to_string(row) + separator + amountText(tape.amount(row)) + separator +
                amountText(runningTotal);
        if (withClass) {
            text += separator + std::string(taxClassName(tape.taxClass(row)));
        }
        text += lineEnd;
    }
    text += std::string("合計") + separator + amountText(tape.total()) + separator +
            std::to_string(tape.count()) + "件";
    text += lineEnd;
    return text;
}

} // namespace

std::string tapeAsTabText(const AddingTape& tape) {
    return sheetLines(tape, '\t', "\n", false);
}

std::string tapeAsCsv(const AddingTape& tape) {
    return "\xEF\xBB\xBFNo,金額,累計,税率\r\n" + sheetLines(tape, ',', "\r\n", true);
}

std::string withCsvExtension(const std::string& path) {
    // Only the path's characters are lowercased before the compare, so "a.CSV" is kept as it is
    // while "a" becomes "a.csv"; a path shorter than ".csv" always gets it.
    const bool hasExtension =
        path.size() >= kCsvExtension.size() &&
        std::equal(kCsvExtension.begin(), kCsvExtension.end(), path.end() - kCsvExtension.size(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    return hasExtension ? path : path + std::string(kCsvExtension);
}

} // namespace vizadivu
