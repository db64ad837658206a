#pragma once

#include "formula/slot_formulas.h"

#include <array>
#include <string>
#include <vector>

namespace vizadivu {

// The 26 slot entries: the head (letter, ":", space) followed by the slot's formula, for
// example "C: 58*3", or the bare head "Z: " for an empty slot.
class SlotTable {
  public:
    // Every slot empty.
    SlotTable();

    static std::string bareHead(int slot);

    const std::string& entry(int slot) const { return entries_[slot]; }
    const std::array<std::string, kSlotCount>& entries() const { return entries_; }
    // The entry less its three-character head.
    std::string formula(int slot) const;
    // The first `count` characters of the entry.
    std::string head(int slot, std::size_t count) const;
    // The formulas of all slots, A first, as the evaluator reads them.
    SlotFormulas formulas() const;
    // The entries that hold a formula, in letter order.
    std::vector<std::string> nonEmptyEntries() const;

    void store(int slot, const std::string& formula);
    void clearAll();
    // Takes the entries as a file holds them; missing ones become bare heads.
    void assign(const std::vector<std::string>& entries);

  private:
    std::array<std::string, kSlotCount> entries_;
};

} // namespace vizadivu
