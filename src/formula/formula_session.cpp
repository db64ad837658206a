#include "formula/formula_session.h"

#include "formula/formula_printout.h"
#include "formula/slot_file.h"

namespace vizadivu {

FormulaSession::FormulaSession(std::filesystem::path slotFile) : slotFile_(std::move(slotFile)) {}

void FormulaSession::activate() {
    const SlotFileContents contents = readSlotFile(slotFile_);
    slots_.assign(contents.entries);
    if (contents.status == ReadStatus::Missing) {
        writeSlotFile(slotFile_, slots_);
    }
    makeFirstSlotCurrent();
}

void FormulaSession::store(const std::string& formula) {
    slots_.store(currentSlot_, formula);
    boxText_ = formula;
    writeSlotFile(slotFile_, slots_);
    working_ = formula;
}

Evaluation FormulaSession::evaluate(const std::string& formula) {
    store(formula);
    Evaluation evaluation = evaluateFormula(formula, slots_.formulas(), currentSlot_);
    answer_ = evaluation.display;
    working_ = evaluation.workingExpression;
    if (evaluation.lastReduction) {
        lastReduction_ = *evaluation.lastReduction;
    }
    return evaluation;
}

void FormulaSession::select(int slot) {
    currentSlot_ = slot;
    boxText_ = slots_.formula(slot);
    working_ = boxText_.empty() ? "0" : boxText_;
    headText_ = slots_.head(slot, 3);
}

void FormulaSession::clearEntry() {
    boxText_.clear();
    answer_.clear();
}

void FormulaSession::clearAllSlots() {
    slots_.clearAll();
    writeSlotFile(slotFile_, slots_);
    boxText_ = slots_.formula(0);
}

bool FormulaSession::openFormulaFile(const std::filesystem::path& path) {
    const SlotFileContents contents = readSlotFile(path);
    if (contents.status != ReadStatus::Ok) {
        return false;
    }
    slots_.assign(contents.entries);
    makeFirstSlotCurrent();
    answer_.clear();
    return true;
}

bool FormulaSession::saveFormulaFile(const std::filesystem::path& path) const {
    return writeSlotFile(path, slots_);
}

std::vector<std::string> FormulaSession::printout() const {
    return formulaPrintout(slots_, currentSlot_, working_, lastReduction_);
}

void FormulaSession::makeFirstSlotCurrent() {
    currentSlot_ = 0;
    boxText_ = slots_.formula(0);
    working_ = boxText_;
    headText_ = slots_.head(0, 2);
}

} // namespace vizadivu
