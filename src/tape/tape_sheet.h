#pragma once

#include <string>

namespace vizadivu {

class AddingTape;

// The tape as a spreadsheet reads it: one line per row (number, amount, running total),
// then the total line ("合計", the total, the count with "件"). Amounts are written as the
// tape rounds them but without grouping, so a sheet takes them as numbers.

// Tab-separated lines for the clipboard, each ended by a line feed.
std::string tapeAsTabText(const AddingTape& tape);

// CSV for a file: UTF-8 with a byte-order mark (so spreadsheets take it as UTF-8), CR LF,
// a header line "No,金額,累計,税率" first; each row ends with its tax class ("10%", "8%",
// "対象外").
std::string tapeAsCsv(const AddingTape& tape);

// The path with ".csv" added unless it already ends with it, in any case.
std::string withCsvExtension(const std::string& path);

} // namespace vizadivu
