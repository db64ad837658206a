/*
 * Keeps the adding machine's tape. Amounts and tax classes live in the shared TapeMemory lists at
 * slots 1 to count, with slot 0 never used. Count, total, previous calculation, unsaved flag, next
 * class and tax choices live in this object. enter hands readable entries to append, which checks
 * capacity and a finite total before writing a row. clear resets only count and total and leaves
 * old values in the lists. becomeActive must run before rows are read, because leave empties both
 * lists and amount and taxClass read them with bounds-checked at().
 */
#include "tape/adding_tape.h"

#include "tape/tape_entry.h"
#include "tape/tape_texts.h"

#include <algorithm>
#include <cmath>

namespace vizadivu {

void AddingTape::becomeActive() {
    if (memory_.fileFlag) {
        ensureValueList();
    } else {
        // kCapacity + 1 slots, so that rows 1 to kCapacity index the list directly.
        memory_.valueList.assign(kCapacity + 1, 0.0);
        memory_.classList.assign(kCapacity + 1, TaxClass::Standard);
    }
}

void AddingTape::leave() {
    memory_.fileFlag = false;
    memory_.valueList.clear();
    memory_.valueList.shrink_to_fit();
    memory_.classList.clear();
    memory_.classList.shrink_to_fit();
}

void AddingTape::ensureValueList() {
    // resize keeps any amounts already there, so a list kept for a file keeps its rows, and one
    // emptied by leave regains its slots.
    if (memory_.valueList.size() != kCapacity + 1) {
        memory_.valueList.resize(kCapacity + 1, 0.0);
    }
    if (memory_.classList.size() != kCapacity + 1) {
        memory_.classList.resize(kCapacity + 1, TaxClass::Standard);
    }
}

AddingTape::EnterOutcome AddingTape::enter(std::string_view entry) {
    // Tested before fullness, so "**" still clears a full tape.
    if (entry == kTapeClearEntry) {
        clear();
        return EnterOutcome::Cleared;
    }
    if (count() >= kCapacity) {
        return EnterOutcome::Full;
    }
    const TapeEntryReading reading = readTapeEntry(entry);
    if (reading.kind == TapeEntryReading::Kind::Empty) {
        return EnterOutcome::Ignored;
    }
    if (reading.kind == TapeEntryReading::Kind::Refused || !append(reading.amount)) {
        return EnterOutcome::InvalidEntry;
    }
    return EnterOutcome::Appended;
}

bool AddingTape::append(double amount) {
    // The total is checked before anything changes: 1e308 + 1e308 is infinite, so that row is
    // refused and the tape stays as it was.
    const double newTotal = total() + amount;
    if (count() >= kCapacity || !std::isfinite(newTotal)) {
        return false;
    }
    ensureValueList();
    // From unset, count() reads 0, so the first amount lands in slot 1.
    count_ = count() + 1;
    memory_.valueList[static_cast<std::size_t>(*count_)] = amount;
    memory_.classList[static_cast<std::size_t>(*count_)] = nextClass_;
    total_ = newTotal;
    unsaved_ = true;
    return true;
}

std::size_t AddingTape::appendAll(const std::vector<double>& amounts) {
    std::size_t appended = 0;
    // Stops at the first refusal. With room for 2 of 3 amounts, it returns 2, and the third is
    // never tried.
    while (appended < amounts.size() && append(amounts[appended])) {
        ++appended;
    }
    return appended;
}

void AddingTape::clear() {
    // An unset count or total is recorded as 0. Afterwards both hold 0 rather than being unset.
    previous_ = PreviousCalculation{count(), total()};
    count_ = 0;
    total_ = 0;
    unsaved_ = false;
}

double AddingTape::amount(int row) const {
    return memory_.valueList.at(static_cast<std::size_t>(row));
}

TaxClass AddingTape::taxClass(int row) const {
    return memory_.classList.at(static_cast<std::size_t>(row));
}

void AddingTape::setTaxClass(int row, TaxClass taxClass) {
    // Rows outside 1 to count are ignored, and choosing the class a row already has does not mark
    // the tape unsaved.
    if (row >= 1 && row <= count() && this->taxClass(row) != taxClass) {
        memory_.classList[static_cast<std::size_t>(row)] = taxClass;
        unsaved_ = true;
    }
}

void AddingTape::setTaxChoices(TaxChoices choices) {
    unsaved_ = unsaved_ || choices != choices_;
    choices_ = choices;
}

std::optional<TaxTally> AddingTape::taxTally() const {
    std::vector<TaxedRow> rows;
    rows.reserve(static_cast<std::size_t>(count()));
    for (int row = 1; row <= count(); ++row) {
        rows.push_back({amount(row), taxClass(row)});
    }
    return tallyByTaxRate(rows, choices_);
}

int AddingTape::topRow() const {
    // With 25 rows, 25 - 10 + 1 = 16, so rows 16 to 25 fill the view. Below 10 rows, row 1 stays
    // on top.
    return count() >= kRowsInView ? count() - kRowsInView + 1 : 1;
}

TapeFileContents AddingTape::fileContents() const {
    TapeFileContents contents{count_, total_, topRow(), {}, {}, choices_};
    if (count() > 0) {
        contents.amounts.assign(memory_.valueList.begin() + 1,
                                memory_.valueList.begin() + 1 + count());
        const auto classes = memory_.classList.begin() + 1;
        // Classes are written only when some row is not Standard. load reads missing classes as
        // Standard, so both forms open alike.
        if (std::any_of(classes, classes + count(),
                        [](TaxClass c) { return c != TaxClass::Standard; })) {
            contents.classes.assign(classes, classes + count());
        }
    }
    return contents;
}

bool AddingTape::load(const TapeFileContents& contents) {
    const auto rows = static_cast<int>(contents.amounts.size());
    // An unset count in the file counts as 0. A mismatch returns before anything is touched.
    if (rows > kCapacity || rows != contents.count.value_or(0)) {
        return false;
    }
    ensureValueList();
    std::copy(contents.amounts.begin(), contents.amounts.end(), memory_.valueList.begin() + 1);
    for (std::size_t row = 0; row < contents.amounts.size(); ++row) {
        memory_.classList[row + 1] =
            row < contents.classes.size() ? contents.classes[row] : TaxClass::Standard;
    }
    choices_ = contents.choices;
    // Count and total are taken as stored, even when unset. The total is not recomputed from the
    // amounts.
    count_ = contents.count;
    total_ = contents.total;
    previous_.reset();
    unsaved_ = false;
    return true;
}

} // namespace vizadivu
