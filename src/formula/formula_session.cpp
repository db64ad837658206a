/*
 * Keeps the formula window's state and ties each action to the slot file. activate reads the file,
 * store and clearAllSlots rewrite it, and the formula-file operations read or write other files.
 * Every rewrite goes through writeSlots, which records the file's stamp after a success and, on
 * failure, restores the table copied before the change. store compares the stamp to notice another
 * copy's write and reloads before adding its own change. evaluate stores first, so the evaluator
 * sees the new formula in its slot.
 */
#include "formula/formula_session.h"

#include "formula/formula_printout.h"
#include "formula/slot_file.h"

namespace vizadivu {

FormulaSession::FormulaSession(std::filesystem::path slotFile, const ClockPort& clock)
    : slotFile_(std::move(slotFile)), clock_(clock) {}

void FormulaSession::activate() {
    const SlotFileContents contents = loadSlots();
    slots_.assign(contents.entries);
    if (contents.status == ReadStatus::Ok) {
        // This stamp is what store later compares against.
        readStamp_ = FileStamp::of(slotFile_);
    } else {
        // A missing file, or a damaged one now set aside: a new file holds what was good.
        writeSlots(slots_);
    }
    makeFirstSlotCurrent();
}

void FormulaSession::store(const std::string& formula) {
    if (FileStamp::of(slotFile_) != readStamp_) {
        // Another copy of the program saved since: its slots are the ones to add to.
        const SlotFileContents contents = loadSlots();
        // If the reload fails, the slots held in memory are kept.
        if (contents.status == ReadStatus::Ok) {
            slots_.assign(contents.entries);
        }
    }
    // This copy, taken before the change, is what a failed write restores.
    const SlotTable stored = slots_;
    slots_.store(currentSlot_, formula);
    writeSlots(stored);
    boxText_ = formula;
    formula_ = formula;
    working_ = formula;
    evaluated_ = false;
}

Evaluation FormulaSession::evaluate(const std::string& formula) {
    store(formula);
    // Passing the current slot makes a reference to itself fail.
    Evaluation evaluation = evaluateFormula(formula, slots_.formulas(), currentSlot_);
    answer_ = evaluation.display;
    working_ = evaluation.workingExpression;
    evaluated_ = true;
    return evaluation;
}

void FormulaSession::select(int slot) {
    currentSlot_ = slot;
    boxText_ = slots_.formula(slot);
    formula_ = boxText_;
    // An empty slot gives "0" as its working expression, so the printout has something to show.
    working_ = boxText_.empty() ? "0" : boxText_;
    evaluated_ = false;
    // The head is taken with 3 here, while makeFirstSlotCurrent uses 2.
    headText_ = slots_.head(slot, 3);
}

void FormulaSession::clearEntry() {
    boxText_.clear();
    answer_.clear();
}

void FormulaSession::clearAllSlots() {
    const SlotTable stored = slots_;
    slots_.clearAll();
    writeSlots(stored);
    // The box shows slot A's formula; the current slot and the answer are left as they were.
    boxText_ = slots_.formula(0);
}

bool FormulaSession::openFormulaFile(const std::filesystem::path& path) {
    const SlotFileContents contents = readSlotFile(path);
    // A partial read leaves the session untouched.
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
    // Evaluates formula_ again against the slots as they are now, without changing the session.
    const Evaluation now = evaluateFormula(formula_, slots_.formulas(), currentSlot_);
    // On failure the message is printed; otherwise the last completed reduction is printed, or "0"
    // when none completed.
    const std::string result =
        now.beep ? now.display : now.lastReduction.value_or(std::string("0"));
    // After evaluate, the working text comes from this fresh run; before it, the stored or picked
    // text is used.
    return formulaPrintout(slots_, currentSlot_, evaluated_ ? now.workingExpression : working_,
                           result);
}

SlotFileContents FormulaSession::loadSlots() {
    SlotFileLoad load = loadSlotFile(slotFile_, clock_);
    // An empty notice leaves in place one that has not yet been taken.
    if (!load.notice.empty()) {
        notice_ = std::move(load.notice);
    }
    return load.contents;
}

void FormulaSession::writeSlots(const SlotTable& stored) {
    // The slots written are the already changed slots_; stored serves only as the fallback.
    saved_ = writeSlotFile(slotFile_, slots_);
    if (saved_) {
        readStamp_ = FileStamp::of(slotFile_);
    } else {
        slots_ = stored;
    }
}

void FormulaSession::makeFirstSlotCurrent() {
    currentSlot_ = 0;
    boxText_ = slots_.formula(0);
    formula_ = boxText_;
    working_ = boxText_;
    evaluated_ = false;
    headText_ = slots_.head(0, 2);
}

} // namespace vizadivu
