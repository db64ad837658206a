#pragma once

#include "tape/tape_file.h"
#include "tape/tape_memory.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vizadivu {

// The count and total of the tape as they stood when it was last cleared.
struct PreviousCalculation {
    int count = 0;
    double total = 0;
};

// The adding machine's tape as one window sees it: the rows, count and total over the
// program-wide value list, and the previous calculation. Count and total start unset.
class AddingTape {
  public:
    static constexpr int kCapacity = kTapeFileMaxCount;
    // Rows kept in view at the bottom of the grid.
    static constexpr int kRowsInView = 10;

    enum class EnterOutcome { Appended, Cleared, Full, InvalidEntry, Ignored };

    explicit AddingTape(TapeMemory& memory) : memory_(memory) {}

    // On becoming active: a fresh value list unless a tape file was opened or saved.
    void becomeActive();
    // Back to the main window: forgets the tape and the file flag.
    void leave();

    // Enter in the entry box: "**" clears, an empty entry does nothing, anything else is
    // read and appended. A full tape refuses an entry before reading it.
    EnterOutcome enter(std::string_view entry);
    // False when the tape is full or the total would exceed what a double holds.
    bool append(double amount);
    // Appends the amounts in order for as long as the tape takes them, as append does;
    // returns how many it took.
    std::size_t appendAll(const std::vector<double>& amounts);
    void clear();

    int count() const { return count_.value_or(0); }
    double total() const { return total_.value_or(0); }
    bool hasCount() const { return count_.has_value(); }
    bool hasTotal() const { return total_.has_value(); }
    // Rows 1 to count().
    double amount(int row) const;
    TaxClass taxClass(int row) const;
    // Changes nothing of the row but its class.
    void setTaxClass(int row, TaxClass taxClass);
    // The class the rows that follow take.
    TaxClass nextClass() const { return nextClass_; }
    void setNextClass(TaxClass taxClass) { nextClass_ = taxClass; }
    const TaxChoices& taxChoices() const { return choices_; }
    void setTaxChoices(TaxChoices choices);
    // Nothing when an amount is too large to be tallied exactly.
    std::optional<TaxTally> taxTally() const;
    // The row the grid shows first when the last rows are in view.
    int topRow() const;
    // Set by clear; emptied by opening a file.
    const std::optional<PreviousCalculation>& previous() const { return previous_; }

    // Opening or saving a file (even a cancelled one) keeps the value list from now on.
    void markFileUsed() { memory_.fileFlag = true; }
    // True when rows were added since the tape was cleared, saved or opened: closing the
    // window would lose them.
    bool hasUnsavedRows() const { return unsaved_ && count() > 0; }
    void markSaved() { unsaved_ = false; }
    TapeFileContents fileContents() const;
    // Takes count, total and amounts of a file; the previous calculation is emptied.
    // False (and nothing changed) when the file holds more rows than the tape.
    bool load(const TapeFileContents& contents);

  private:
    void ensureValueList();

    TapeMemory& memory_;
    std::optional<int> count_;
    std::optional<double> total_;
    std::optional<PreviousCalculation> previous_;
    bool unsaved_ = false;
    TaxClass nextClass_ = TaxClass::Standard;
    TaxChoices choices_;
};

} // namespace vizadivu
