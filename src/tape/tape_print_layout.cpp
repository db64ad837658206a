/*
 * Turns tape rows and closing lines into positioned texts for the printer port. tapePrintSlot maps
 * a row number to page, column and line, and placeLine turns that slot into coordinates.
 * tapePrintout and appendPrintLines both go through placeLine, so totals and tally lines continue
 * the same column flow after the last row.
 */
#include "tape/tape_print_layout.h"

#include "common/number_pattern.h"
#include "tape/tape_texts.h"

namespace vizadivu {
namespace {

constexpr int kLinesPerColumn = 60;
constexpr int kColumnsPerPage = 4;
constexpr double kColumnWidth = 27;
constexpr double kNumberRightEdge = 11;
constexpr double kAmountRightEdge = 31;
constexpr double kTopMargin = 3;
constexpr double kLineSpacing = 1.2;

// The two texts of the line that tape row `row` takes.
void placeLine(std::vector<PositionedText>& texts, int row, std::string left, std::string right) {
    const TapePrintSlot slot = tapePrintSlot(row);
    const double columnStart = kColumnWidth * slot.column;
    const double top = kTopMargin + kLineSpacing * slot.line;
    // An empty label prints nothing where the row numbers stand, as on the count line of
    // tapeTotalLines; the figure is always placed.
    if (!left.empty()) {
        texts.push_back({slot.page, columnStart + kNumberRightEdge, top, std::move(left)});
    }
    texts.push_back({slot.page, columnStart + kAmountRightEdge, top, std::move(right)});
}

} // namespace

TapePrintSlot tapePrintSlot(int row) {
    const int index = row - 1;
    const int rowsPerPage = kLinesPerColumn * kColumnsPerPage;
    return {index / rowsPerPage + 1, index % rowsPerPage / kLinesPerColumn,
            index % kLinesPerColumn + 1};
}

std::vector<PositionedText> tapePrintout(const std::vector<double>& valueList, int count) {
    std::vector<PositionedText> texts;
    texts.reserve(static_cast<std::size_t>(count) * 2);
    for (int row = 1; row <= count; ++row) {
        placeLine(
            texts, row, formatNumber(row, kTapePrintNumberPattern),
            formatNumber(valueList.at(static_cast<std::size_t>(row)), kTapePrintAmountPattern));
    }
    return texts;
}

std::vector<TapePrintLine> tapeTotalLines(double total, int count) {
    return {{"合計", formatNumber(total, kTapePrintAmountPattern)},
            {"", formatNumber(count, kTapeCountPattern) + "件"}};
}

std::vector<TapePrintLine> tallyPrintLines(const TaxTally& tally) {
    std::vector<TapePrintLine> lines{{"税率別", ""}};
    const auto addLine = [&lines](const TallyLine& line) {
        lines.push_back({tallyLineName(line), scaledAmountText(line.total, true)});
        lines.push_back({"税", scaledAmountText(line.tax, true)});
        lines.push_back({"税抜", scaledAmountText(line.withoutTax, true)});
        lines.push_back({"税込", scaledAmountText(line.withTax, true)});
    };
    for (const TallyLine& line : tally.classes) {
        addLine(line);
    }
    addLine(tally.sum);
    return lines;
}

void appendPrintLines(std::vector<PositionedText>& printout, int rows,
                      const std::vector<TapePrintLine>& lines) {
    for (const TapePrintLine& line : lines) {
        placeLine(printout, ++rows, line.label, line.figure);
    }
}

PrintFont tapePrintFont() {
    // Across: three columns and the amounts of the fourth; down: the top margin, 60 lines
    // and the height of the last one.
    return {{"ＭＳ ゴシック", "Noto Sans Mono CJK JP"},
            9.5,
            kColumnWidth * (kColumnsPerPage - 1) + kAmountRightEdge,
            kTopMargin + kLineSpacing * kLinesPerColumn + 1};
}

} // namespace vizadivu
