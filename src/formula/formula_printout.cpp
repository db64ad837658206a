#include "formula/formula_printout.h"

#include "common/leading_number.h"
#include "common/number_pattern.h"
#include "formula/formula_arithmetic.h"

namespace vizadivu {

std::vector<std::string> formulaPrintout(const SlotTable& slots, int currentSlot,
                                         const std::string& workingExpression,
                                         const std::string& lastReduction) {
    std::vector<std::string> lines = {
        slots.head(currentSlot, 3) + workingExpression,
        "   = " + formatNumber(readLeadingNumber(lastReduction), kAnswerPicture),
        std::string(60, '-')};
    const std::vector<std::string> filled = slots.nonEmptyEntries();
    lines.insert(lines.end(), filled.begin(), filled.end());
    return lines;
}

} // namespace vizadivu
