/*
 * Holds each slot as a single entry string: the three-character head followed by the formula. This
 * is exactly what the slot file stores and the slot list shows. A formula is read by cutting the
 * head off, and a slot counts as filled only when its entry is longer than the head.
 */
#include "formula/slot_table.h"

#include "formula/formula_text.h"

namespace vizadivu {
namespace {

// The letter, the colon and the space of a head such as "A: ".
constexpr std::size_t kHeadLength = 3;

} // namespace

SlotTable::SlotTable() {
    clearAll();
}

std::string SlotTable::bareHead(int slot) {
    return std::string(1, slotLetter(slot)) + ": ";
}

std::string SlotTable::formula(int slot) const {
    // "C: 58*3" gives "58*3"; a bare head gives an empty formula.
    return withoutLeadingCharacters(entries_[slot], kHeadLength);
}

std::string SlotTable::head(int slot, std::size_t count) const {
    return leadingCharacters(entries_[slot], count);
}

SlotFormulas SlotTable::formulas() const {
    SlotFormulas formulas;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        formulas[slot] = formula(slot);
    }
    return formulas;
}

std::vector<std::string> SlotTable::nonEmptyEntries() const {
    std::vector<std::string> filled;
    for (const std::string& entry : entries_) {
        // Characters are counted, not bytes, so a bare head (three characters) is left out.
        if (characterCount(entry) > kHeadLength) {
            filled.push_back(entry);
        }
    }
    return filled;
}

void SlotTable::store(int slot, const std::string& formula) {
    entries_[slot] = bareHead(slot) + formula;
}

void SlotTable::clearAll() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        entries_[slot] = bareHead(slot);
    }
}

void SlotTable::assign(const std::vector<std::string>& entries) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Missing entries become bare heads; entries beyond the 26th are ignored.
        entries_[slot] = slot < static_cast<int>(entries.size()) ? entries[slot] : bareHead(slot);
    }
}

} // namespace vizadivu
