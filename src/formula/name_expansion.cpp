#include "formula/name_expansion.h"

#include "formula/evaluation_failure.h"
#include "formula/formula_arithmetic.h"
#include "formula/formula_text.h"

#include <string_view>

namespace vizadivu {
namespace {

// The characters that end a name: after one of these a letter is a slot reference.
constexpr std::string_view kNameEnds = "+-*/)^ ";
constexpr std::size_t kWorkingLimit = 500;

bool endsName(char c) {
    return kNameEnds.find(c) != std::string_view::npos;
}

bool hasReference(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (isLetter(text[i]) && endsName(text[i + 1])) {
            return true;
        }
    }
    return false;
}

// One pass over the letters A to Z: for each letter and each name end, the first reference
// (the lower-case one when both cases occur) is replaced by its slot's formula.
void expandReferences(std::string& text, const SlotFormulas& slots, int currentSlot) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const char upper = slotLetter(slot);
        const char lower = static_cast<char>(upper - 'A' + 'a');
        for (char end : kNameEnds) {
            const std::size_t upperAt = text.find({upper, end});
            const std::size_t lowerAt = text.find({lower, end});
            if (upperAt == std::string::npos && lowerAt == std::string::npos) {
                continue;
            }
            if (slot == currentSlot) {
                throw EvaluationFailure::selfReference();
            }
            const std::string& formula = slots[slot];
            text.replace(lowerAt != std::string::npos ? lowerAt : upperAt, 1,
                         "(" + (formula.empty() ? std::string("0") : formula) + ")");
            expandPi(text);
        }
    }
}

} // namespace

void expandPi(std::string& text) {
    // The forms (P or p, I or i, a name end) never overlap, and the digits put in neither
    // make nor break another form, so one sweep replaces exactly what replacing the forms
    // one at a time would.
    static const std::string digits = renderValue(calculatorPi(), kPiPicture);
    std::size_t at = text.find_first_of("Pp");
    while (at != std::string::npos) {
        if (at + 2 < text.size() && (text[at + 1] == 'I' || text[at + 1] == 'i') &&
            endsName(text[at + 2])) {
            text.replace(at, 2, digits);
            at += digits.size();
        } else {
            ++at;
        }
        at = text.find_first_of("Pp", at);
    }
}

void expandNames(EvaluationState& state, const SlotFormulas& slots, int currentSlot) {
    do {
        // The space lets a name at the very end be found like any other.
        state.working += ' ';
        expandPi(state.working);
        expandReferences(state.working, slots, currentSlot);
        if (characterCount(state.working) > kWorkingLimit) {
            throw EvaluationFailure::syntax();
        }
        state.working.pop_back();
        state.checkInterim();
    } while (hasReference(state.working));
}

} // namespace vizadivu
