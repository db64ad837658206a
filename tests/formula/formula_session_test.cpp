/*
 * Exercises FormulaSession over a slot file in a fresh temporary folder, with a fake clock that
 * stamps the names of set-aside copies. Each test calls activate first, which reads the slot file
 * or creates it. After that, evaluate works a formula out against the slots and stores it in the
 * current slot and in the file, while select only moves the current slot. The helpers here write
 * and read the file's raw bytes to check what reached the disk. Failed writes, a read-only folder
 * and a second process storing meanwhile show that the slots shown follow what the file holds.
 */
#include "common/atomic_file.h"
#include "formula/formula_session.h"
#include "formula/slot_file.h"
#include "support/as_nobody.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vizadivu {
namespace {

class Session : public testing::Test {
  protected:
    // The name matches the file that the damaged-file and fuzz checks look for, so set-aside
    // copies start with it.
    std::filesystem::path slotFile() const { return folder.path() / "DATT.DAT"; }
    std::string slotFileText() const { return *readWholeFile(slotFile()).bytes; }
    // A slot file holding these formulas from slot A on, and empty slots after them.
    void writeSlotFile(const std::vector<std::string>& formulas) const {
        // Builds kSlotCount quoted lines ending in CRLF; {"1+1"} gives "\"A: 1+1\"\r\n", then
        // "\"B: \"\r\n" and so on.
        std::string text;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const auto at = static_cast<std::size_t>(slot);
            text += std::string("\"") + slotLetter(slot) + ": " +
                    (at < formulas.size() ? formulas[at] : "") + "\"\r\n";
        }
        // Binary mode keeps the CRLF exactly as built, with no newline translation.
        std::ofstream(slotFile(), std::ios::binary) << text;
    }

    TempFolder folder;
    FakeClock clock;
    // Members are built in declaration order, so folder and clock already exist when session is
    // built from slotFile() and clock.
    FormulaSession session{slotFile(), clock};
};

TEST_F(Session, CreatesAMissingSlotFileWithBareHeads) {
    session.activate();
    std::string expected;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        expected += std::string("\"") + letter + ": \"\r\n";
    }
    EXPECT_EQ(slotFileText(), expected);
    EXPECT_EQ(session.currentSlot(), 0);
    EXPECT_EQ(session.boxText(), "");
    // The head has no trailing space here, but after select it does ("D: "), as the later tests
    // expect.
    EXPECT_EQ(session.headText(), "A:");
}

TEST_F(Session, ShowsSlotAOfTheSlotFileOnceActive) {
    writeSlotFile({"1+1"});
    session.activate();
    EXPECT_EQ(session.boxText(), "1+1");
    EXPECT_EQ(session.workingExpression(), "1+1");
    EXPECT_EQ(session.slotTable().entry(0), "A: 1+1");
}

TEST_F(Session, CompletesADamagedSlotFileWithBareHeadsAndSetsTheOriginalAside) {
    // Only two of the 26 lines are present, yet A and B are still taken, and the remaining slots
    // get bare heads.
    const std::string damaged = "\"A: 7\"\r\n\"B: 8\"\r\n";
    std::ofstream(slotFile(), std::ios::binary) << damaged;
    session.activate();
    EXPECT_EQ(session.slotTable().entry(1), "B: 8");
    EXPECT_EQ(session.slotTable().entry(2), "C: ");
    EXPECT_EQ(session.boxText(), "7");
    EXPECT_EQ(*readWholeFile(folder.path() / "DATT.DAT.unreadable-20261212-090000").bytes, damaged);
    // The notice is handed out once; the second takeNotice returns empty.
    EXPECT_NE(session.takeNotice().find("DATT.DAT.unreadable-20261212-090000"), std::string::npos);
    EXPECT_EQ(session.takeNotice(), "");
    // The file on disk has been rewritten whole, not just the shown table.
    EXPECT_EQ(readSlotFile(slotFile()).entries[1], "B: 8");
    session.evaluate("B+1");
    EXPECT_EQ(session.answer(), "9. ");
}

TEST_F(Session, ALineBreakInAFormulaNeverReachesTheSlotFile) {
    session.activate();
    session.evaluate("1+1");
    session.select(1);
    // A formula holding a line break is not stored: slot B stays empty both in the table and in
    // the file.
    session.evaluate("5+5\n9");
    EXPECT_FALSE(session.slotFileSaved());
    EXPECT_EQ(session.slotTable().entry(1), "B: ");
    const SlotFileContents file = readSlotFile(slotFile());
    ASSERT_EQ(file.status, ReadStatus::Ok);
    EXPECT_EQ(file.entries[0], "A: 1+1");
    EXPECT_EQ(file.entries[1], "B: ");
}

TEST_F(Session, AFailedStoreKeepsTheSlotsAsTheFileHoldsThem) {
    session.activate();
    session.evaluate("1+1");
    ASSERT_TRUE(session.slotFileSaved());
    // From here on every store fails; the answer is still computed, but slot A and clearAllSlots
    // leave the slots as the file last held them.
    putFolderInPlaceOf(slotFile());
    session.evaluate("2+2");
    EXPECT_FALSE(session.slotFileSaved());
    EXPECT_EQ(session.slotTable().entry(0), "A: 1+1");
    EXPECT_EQ(session.answer(), "4. ") << "the formula is still worked out";
    session.clearAllSlots();
    EXPECT_FALSE(session.slotFileSaved());
    EXPECT_EQ(session.slotTable().entry(0), "A: 1+1");
    // Removing what blocks the path lets the next store succeed again.
    std::filesystem::remove(slotFile());
    session.evaluate("3");
    EXPECT_TRUE(session.slotFileSaved());
}

TEST_F(Session, AStoreInAReadOnlyFolderSaysSoAndKeepsTheStoredSlot) {
    session.activate();
    session.evaluate("1+1");
    // The folder is root's and the store runs as nobody (or as the user running the tests,
    // with the write permission taken away).
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_TRUE(holdsAsNobody([&] {
        session.evaluate("2+2");
        return !session.slotFileSaved() && session.slotTable().entry(0) == "A: 1+1" &&
               session.answer() == "4. ";
    }));
    // Gives write permission back so the file can be read and the temporary folder removed.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(readSlotFile(slotFile()).entries[0], "A: 1+1");
}

// A second copy of the program, in a process of its own, stores slot `slot`.
void storeInAnotherProcess(const std::filesystem::path& slotFile, int slot,
                           const std::string& formula) {
    // The child builds its own session and clock and exits with 0 only if its store succeeded;
    // _exit skips the parent's atexit handlers and stdio flushing in the child.
    const pid_t child = fork();
    if (child == 0) {
        FakeClock clock;
        FormulaSession other(slotFile, clock);
        other.activate();
        other.select(slot);
        other.evaluate(formula);
        _exit(other.slotFileSaved() ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // A fatal assertion in a helper returns only from the helper, so the calling test carries on
    // after a failure.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(Session, AStoreAddsToWhatAnotherCopyStoredMeanwhile) {
    session.activate();
    storeInAnotherProcess(slotFile(), 1, "20");
    // This session was activated before B became 20, yet storing A shows B: 20, so a store merges
    // what the file holds now rather than writing back stale slots.
    session.evaluate("10");
    EXPECT_EQ(session.slotTable().entry(1), "B: 20");
    storeInAnotherProcess(slotFile(), 0, "11");
    session.select(2);
    session.evaluate("A+B");
    // A is the other process's 11, not this session's earlier 10, so 11+20 gives 31, and the file
    // keeps A: 11.
    EXPECT_EQ(session.answer(), "31. ");
    const SlotFileContents file = readSlotFile(slotFile());
    EXPECT_EQ(file.entries[0], "A: 11");
    EXPECT_EQ(file.entries[1], "B: 20");
    EXPECT_EQ(file.entries[2], "C: A+B");
}

TEST_F(Session, StoresEveryEvaluatedFormulaInTheSlotFile) {
    session.activate();
    session.select(3);
    EXPECT_EQ(session.headText(), "D: ");
    // An empty slot works out as "0".
    EXPECT_EQ(session.workingExpression(), "0");
    const Evaluation evaluation = session.evaluate("2*3");
    EXPECT_EQ(session.answer(), "6. ");
    EXPECT_FALSE(evaluation.beep);
    EXPECT_NE(slotFileText().find("\"D: 2*3\"\r\n"), std::string::npos);

    session.select(0);
    EXPECT_EQ(session.answer(), "6. ") << "selecting does not evaluate";
    session.evaluate("D+1");
    EXPECT_EQ(session.answer(), "7. ");
    session.select(3);
    EXPECT_EQ(session.boxText(), "2*3");
    // Evaluating an empty box empties the slot, in the table and in the file, and answers "0. ".
    session.evaluate("");
    EXPECT_EQ(session.answer(), "0. ");
    EXPECT_EQ(session.slotTable().entry(3), "D: ");
    EXPECT_NE(slotFileText().find("\"D: \"\r\n"), std::string::npos);
}

TEST_F(Session, ReportsAnOverflowAndKeepsTheFormula) {
    session.activate();
    session.evaluate("5");
    // 400 nines are beyond the range of numbers; the formula is still kept in the box and in slot
    // A.
    const std::string tooLarge(400, '9');
    EXPECT_TRUE(session.evaluate(tooLarge).beep);
    EXPECT_EQ(session.answer(), "文法エラー！オーバーフロー");
    EXPECT_EQ(session.boxText(), tooLarge);
    EXPECT_EQ(session.slotTable().entry(0), "A: " + tooLarge);
}

TEST_F(Session, ClearsAllSlotsButKeepsTheCurrentSlot) {
    session.activate();
    session.evaluate("1");
    session.select(4);
    session.evaluate("2");
    session.clearAllSlots();
    EXPECT_EQ(session.currentSlot(), 4);
    EXPECT_EQ(session.headText(), "E: ");
    EXPECT_EQ(session.boxText(), "");
    EXPECT_TRUE(session.slotTable().nonEmptyEntries().empty());
    const SlotTable empty;
    // Every line in the file is a bare head, the same as in a freshly built SlotTable.
    EXPECT_EQ(readSlotFile(slotFile()).entries,
              std::vector<std::string>(empty.entries().begin(), empty.entries().end()));
}

TEST_F(Session, SavesAndReopensEverySlotIncludingEmptyOnes) {
    session.activate();
    session.evaluate("1+1");
    session.select(25);
    session.evaluate("A*3");
    const auto formulaFile = folder.path() / "mine.DAT";
    ASSERT_TRUE(session.saveFormulaFile(formulaFile));
    const auto saved = session.slotTable().entries();

    session.clearAllSlots();
    session.evaluate("9");
    ASSERT_TRUE(session.openFormulaFile(formulaFile));
    // The round trip keeps all 26 entries, empty ones included. Opening moves to slot A, shows A's
    // formula and empties the answer.
    EXPECT_EQ(session.slotTable().entries(), saved);
    EXPECT_EQ(session.currentSlot(), 0);
    EXPECT_EQ(session.boxText(), "1+1");
    EXPECT_EQ(session.headText(), "A:");
    EXPECT_EQ(session.answer(), "");
}

TEST_F(Session, LeavesTheSlotsAloneWhenAFormulaFileCannotBeRead) {
    session.activate();
    session.evaluate("4");
    const auto before = session.slotTable().entries();
    // One line is too few for a formula file.
    std::ofstream(folder.path() / "short.DAT", std::ios::binary) << "\"A: 1\"\r\n";
    EXPECT_FALSE(session.openFormulaFile(folder.path() / "short.DAT"));
    // Files with 26 fields or more that are no formula files.
    std::string text;
    for (int i = 0; i < 30; ++i) {
        text += "line " + std::to_string(i) + ",x\r\n";
    }
    std::ofstream(folder.path() / "notes.DAT", std::ios::binary) << text;
    EXPECT_FALSE(session.openFormulaFile(folder.path() / "notes.DAT"));
    // 27 lines, with A's head twice, so each head sits one line away from its slot.
    std::string shifted = "\"A: 1\"\r\n";
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        shifted += std::string("\"") + letter + ": \"\r\n";
    }
    std::ofstream(folder.path() / "shifted.DAT", std::ios::binary) << shifted;
    EXPECT_FALSE(session.openFormulaFile(folder.path() / "shifted.DAT"));
    EXPECT_FALSE(session.openFormulaFile(folder.path() / "missing.DAT"));
    // None of the refused files touched the slots or the answer.
    EXPECT_EQ(session.slotTable().entries(), before);
    EXPECT_EQ(session.answer(), "4. ");
    EXPECT_FALSE(session.saveFormulaFile(folder.path() / "no-such-folder" / "x.DAT"));
}

TEST_F(Session, ClearEntryEmptiesTheBoxAndTheAnswerOnly) {
    session.activate();
    session.evaluate("3");
    session.clearEntry();
    EXPECT_EQ(session.boxText(), "");
    EXPECT_EQ(session.answer(), "");
    EXPECT_EQ(session.slotTable().entry(0), "A: 3");
}

TEST_F(Session, PrintsTheWorkedFormulaItsResultAndTheNonEmptySlots) {
    session.activate();
    session.select(2);
    session.evaluate("58*3");
    session.select(1);
    session.evaluate("C/2+1234");
    // The first line is the current formula with its slots spliced in as parenthesized text,
    // worked out as 174/2+1234 = 1321 and shown with a thousands comma. Then come 60 dashes, then
    // the non-empty slots in slot order.
    EXPECT_EQ(session.printout(),
              (std::vector<std::string>{"B: (58*3)/2+1234", "   = 1,321. ", std::string(60, '-'),
                                        "B: C/2+1234", "C: 58*3"}));
    session.select(25);
    EXPECT_EQ(session.printout()[0], "Z: 0");
    EXPECT_EQ(session.printout()[1], "   = 0. ");
}

// The printed value is the formula's value when it is printed, whatever was calculated
// before: a formula picked or loaded but not calculated, or one whose slots changed.
TEST_F(Session, PrintsTheValueOfTheFormulaAtPrintTime) {
    // A is 7-2*2, B is 1/0 and C is 5; nothing has been calculated yet.
    writeSlotFile({"7-2*2", "1/0", "5"});
    session.activate();
    EXPECT_EQ(session.printout()[0], "A: 7-2*2");
    EXPECT_EQ(session.printout()[1], "   = 3. ");
    session.evaluate("C*2");
    session.select(1);
    // Selecting B alone is enough for its division by zero to show.
    EXPECT_EQ(session.printout()[1], "   = 文法エラー！0で除算");
    session.select(3);
    session.evaluate("C+1");
    EXPECT_EQ(session.printout()[1], "   = 6. ");
    session.clearAllSlots();
    // After clearing, the last calculated formula, C+1, is worked again with the emptied C spliced
    // in as (0), which gives 1.
    EXPECT_EQ(session.printout()[0], "D: (0)+1");
    EXPECT_EQ(session.printout()[1], "   = 1. ");
}

TEST_F(Session, PrintsZeroBeforeAnyReduction) {
    session.activate();
    // Before anything is calculated, only the head, the zero result and the dash line are printed,
    // with no slot lines.
    EXPECT_EQ(session.printout(),
              (std::vector<std::string>{"A: ", "   = 0. ", std::string(60, '-')}));
}

} // namespace
} // namespace vizadivu
