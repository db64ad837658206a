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
        const TapePrintSlot slot = tapePrintSlot(row);
        const double columnStart = kColumnWidth * slot.column;
        const double top = kTopMargin + kLineSpacing * slot.line;
        texts.push_back({slot.page, columnStart + kNumberRightEdge, top,
                         formatNumber(row, kTapePrintNumberPattern)});
        texts.push_back(
            {slot.page, columnStart + kAmountRightEdge, top,
             formatNumber(valueList.at(static_cast<std::size_t>(row)), kTapePrintAmountPattern)});
    }
    return texts;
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
