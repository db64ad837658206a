#pragma once

#include "common/file_stamp.h"
#include "common/ports/clock_port.h"
#include "formula/formula_evaluator.h"
#include "formula/slot_file.h"
#include "formula/slot_table.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vizadivu {

// The formula window's state without its widgets: the slot table and its file, the
// current slot, the text the formula box shows, the answer display and what the printout
// needs from the last evaluation. Every operation leaves the state for the window to show.
class FormulaSession {
  public:
    // `slotFile` is DATT.DAT in the application folder; the clock dates a file set aside.
    FormulaSession(std::filesystem::path slotFile, const ClockPort& clock);

    // The window became active: the slot file is read (created with 26 empty slots when
    // missing, after setting aside one that is no slot file) and slot A becomes current.
    void activate();
    // Stores the formula in the current slot and rewrites the slot file. When another copy
    // of the program changed the file since it was read, its slots are taken first, so
    // only this store is added to them. When the file could not be written the slots stay
    // as the file holds them.
    void store(const std::string& formula);
    // Stores the formula, then evaluates it.
    Evaluation evaluate(const std::string& formula);
    // The user picked a slot in the list: it becomes current; nothing is evaluated.
    void select(int slot);
    // "CL": the formula box and the answer become empty; the slots stay.
    void clearEntry();
    // Empties every slot and rewrites the slot file (the slots stay when that failed).
    void clearAllSlots();
    // Whether the last write of the slot file worked.
    bool slotFileSaved() const { return saved_; }
    // What the user must be told about the slot file since the last call (empty if nothing):
    // an unreadable file was set aside.
    std::string takeNotice() { return std::exchange(notice_, {}); }
    // Loads a formula file; false (and nothing changed) when it cannot be read completely.
    bool openFormulaFile(const std::filesystem::path& path);
    // Writes the slots to a formula file; false when that failed.
    bool saveFormulaFile(const std::filesystem::path& path) const;
    // The lines of the printout: the current formula as last worked on, its value now (the
    // slots it refers to may have changed, and a formula picked but not calculated has no
    // result yet), a rule and every non-empty slot.
    std::vector<std::string> printout() const;

    const SlotTable& slotTable() const { return slots_; }
    int currentSlot() const { return currentSlot_; }
    // What the formula box and the slot list's edit field show.
    const std::string& boxText() const { return boxText_; }
    // The head shown beside the slot list.
    const std::string& headText() const { return headText_; }
    const std::string& answer() const { return answer_; }
    const std::string& workingExpression() const { return working_; }

  private:
    void makeFirstSlotCurrent();
    // Reads the slot file (the good part of a damaged one, which is set aside).
    SlotFileContents loadSlots();
    // Writes the slots; on failure they go back to `stored`, what the file still holds.
    void writeSlots(const SlotTable& stored);

    std::filesystem::path slotFile_;
    const ClockPort& clock_;
    std::optional<FileStamp> readStamp_;
    bool saved_ = true;
    std::string notice_;
    SlotTable slots_;
    int currentSlot_ = 0;
    std::string boxText_;
    std::string headText_;
    std::string answer_;
    // The formula last stored, picked or loaded, and the working expression it gave.
    std::string formula_;
    std::string working_;
    bool evaluated_ = false;
};

} // namespace vizadivu
