/*
 * Assembles the printout lines from the slot table, the working expression and the result text.
 */
#include "formula/formula_printout.h"

#include "common/leading_number.h"
#include "common/number_pattern.h"
#include "formula/formula_arithmetic.h"

namespace vizadivu {
namespace {

// A refusal message is kept as it stands; any other result is read back as a number and formatted
// with the answer picture.
std::string shownResult(const std::string& result) {
    return result.starts_with("文法エラー！")
               ? result
               : formatNumber(readLeadingNumber(result), kAnswerPicture);
}

} // namespace

std::vector<std::string> formulaPrintout(const SlotTable& slots, int currentSlot,
                                         const std::string& workingExpression,
                                         const std::string& result) {
    // Three fixed lines come first; the filled slot entries follow them.
    std::vector<std::string> lines = {slots.head(currentSlot, 3) + workingExpression,
                                      "   = " + shownResult(result), std::string(60, '-')};
    const std::vector<std::string> filled = slots.nonEmptyEntries();
    lines.insert(lines.end(), filled.begin(), filled.end());
    return lines;
}

} // namespace vizadivu
