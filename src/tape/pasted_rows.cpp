/*
 * Turns pasted text into tape rows. readPastedRows splits the text at line feeds, skips blank
 * lines, and hands each other line to readPastedLine, which splits it at tabs and keeps an amount
 * only when exactly one cell reads as a number. The numbers of unreadable lines are collected, and
 * unreadableLinesMessage turns them into a list capped at twenty entries.
 */
#include "tape/pasted_rows.h"

#include "common/pasted_number.h"

#include <string>

namespace vizadivu {
namespace {

constexpr std::size_t kListedLines = 20;

bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

} // namespace

std::optional<double> readPastedLine(std::string_view line) {
    std::optional<double> found;
    int numericCells = 0;
    std::size_t start = 0;
    // The `<=` reads the cell after the last tab, or the whole line when it has no tab. Once no
    // tab is left, `tab` is the line's size and `start` moves past it, which ends the loop.
    // Example: "交通費\t1,280" reads "交通費", then "1,280".
    while (start <= line.size()) {
        const std::size_t tab = std::min(line.find('\t', start), line.size());
        if (const PastedNumber cell = readPastedNumber(line.substr(start, tab - start));
            cell.value) {
            found = cell.value;
            ++numericCells;
        }
        start = tab + 1;
    }
    // Two numeric cells, such as "3\t1,280", give nothing, just as no numeric cell does.
    return numericCells == 1 ? found : std::nullopt;
}

PastedRows readPastedRows(std::string_view text) {
    PastedRows rows;
    int lineNumber = 0;
    int filledLines = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank lines are still counted, so the reported numbers match the lines of the pasted
        // text.
        ++lineNumber;
        if (isBlank(line)) {
            continue;
        }
        ++filledLines;
        if (const std::optional<double> amount = readPastedLine(line)) {
            rows.amounts.push_back(*amount);
        } else {
            rows.unreadableLines.push_back(lineNumber);
        }
    }
    // Unreadable lines count here too.
    rows.severalLines = filledLines > 1;
    return rows;
}

std::string unreadableLinesMessage(const std::vector<int>& lines) {
    std::string message;
    for (std::size_t i = 0; i < lines.size() && i < kListedLines; ++i) {
        if (!message.empty()) {
            message += '\n';
        }
        message += std::to_string(lines[i]) + " 行目: 読み取れません";
    }
    // With 25 unreadable lines, the message lists the first 20 and ends with "ほか 5 行も読み取れません".
    if (lines.size() > kListedLines) {
        message += "\nほか " + std::to_string(lines.size() - kListedLines) + " 行も読み取れません";
    }
    return message;
}

} // namespace vizadivu
