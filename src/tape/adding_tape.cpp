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
        memory_.valueList.assign(kCapacity + 1, 0.0);
    }
}

void AddingTape::leave() {
    memory_.fileFlag = false;
    memory_.valueList.clear();
    memory_.valueList.shrink_to_fit();
}

void AddingTape::ensureValueList() {
    if (memory_.valueList.size() != kCapacity + 1) {
        memory_.valueList.resize(kCapacity + 1, 0.0);
    }
}

AddingTape::EnterOutcome AddingTape::enter(std::string_view entry) {
    if (entry == kTapeClearEntry) {
        clear();
        return EnterOutcome::Cleared;
    }
    if (count() >= kCapacity) {
        return EnterOutcome::Full;
    }
    const std::optional<double> amount = readTapeEntry(entry);
    if (!amount || !append(*amount)) {
        return EnterOutcome::InvalidEntry;
    }
    return EnterOutcome::Appended;
}

bool AddingTape::append(double amount) {
    const double newTotal = total() + amount;
    if (count() >= kCapacity || !std::isfinite(newTotal)) {
        return false;
    }
    ensureValueList();
    count_ = count() + 1;
    memory_.valueList[static_cast<std::size_t>(*count_)] = amount;
    total_ = newTotal;
    return true;
}

std::size_t AddingTape::appendAll(const std::vector<double>& amounts) {
    std::size_t appended = 0;
    while (appended < amounts.size() && append(amounts[appended])) {
        ++appended;
    }
    return appended;
}

void AddingTape::clear() {
    previous_ = PreviousCalculation{count(), total()};
    count_ = 0;
    total_ = 0;
}

double AddingTape::amount(int row) const {
    return memory_.valueList.at(static_cast<std::size_t>(row));
}

int AddingTape::topRow() const {
    return count() >= kRowsInView ? count() - kRowsInView + 1 : 1;
}

TapeFileContents AddingTape::fileContents() const {
    TapeFileContents contents{count_, total_, topRow(), {}};
    if (count() > 0) {
        contents.amounts.assign(memory_.valueList.begin() + 1,
                                memory_.valueList.begin() + 1 + count());
    }
    return contents;
}

bool AddingTape::load(const TapeFileContents& contents) {
    const auto rows = static_cast<int>(contents.amounts.size());
    if (rows > kCapacity || rows != contents.count.value_or(0)) {
        return false;
    }
    ensureValueList();
    std::copy(contents.amounts.begin(), contents.amounts.end(), memory_.valueList.begin() + 1);
    count_ = contents.count;
    total_ = contents.total;
    previous_.reset();
    return true;
}

} // namespace vizadivu
