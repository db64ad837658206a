/*
 * Tests the logic behind the sound-source editor. A user gives an entry number from 1 to 10, a
 * name, and either a file or no source, then saves into the SoundTable and its ONGENDATA.DAT in a
 * temporary folder. Every action returns a SoundSourceStep that names where focus goes next (None
 * keeps it where it is) and whether the box should be emptied. The choices collect in a
 * SoundSourceSelection held outside the form, so they outlive a form. Messages, file dialogs,
 * sound and clock are fakes whose logs the tests read. One test forks a second process to check
 * that a save merges with what another copy wrote to the file meanwhile.
 */
#include "common/atomic_file.h"
#include "support/fake_clock.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_messages.h"
#include "support/fake_sound.h"
#include "support/temp_folder.h"
#include "timer/sound_source_form.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vizadivu {
namespace {

// Numeric key codes as the form's key-down handlers take them.
constexpr int kEnterKey = 13;
constexpr int kUpKey = 38;
constexpr int kDownKey = 40;
constexpr int kDeleteKey = 46;
constexpr int kDigit1Key = 49;

class SoundSourceFormTest : public ::testing::Test {
  protected:
    // The table is loaded from the folder and the number box opened, as when the window opens.
    SoundSourceFormTest() {
        table.load(folder.path(), clock);
        form.openBox(SoundSourceBox::Number);
    }

    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages.shown) {
            texts.push_back(shown.text);
        }
        return texts;
    }

    // Types a number into the number box the way a user does, then Enter.
    SoundSourceStep enterNumber(const std::string& text) {
        // The digit key-down marks typing as started, so the text given to numberBoxEnter counts
        // as typed and not as the fresh box's own text.
        form.openBox(SoundSourceBox::Number);
        form.numberBoxKeyDown(kDigit1Key);
        return form.numberBoxEnter(text);
    }

    TempFolder folder;
    FakeClock clock;
    SoundTable table;
    SoundSourceSelection selection;
    FakeMessages messages;
    FakeFileDialogs dialogs;
    FakeSound sound;
    // The form works on the fixture's table and selection and writes into the temporary folder.
    SoundSourceForm form{table, selection, folder.path(), {messages, dialogs, sound, clock}};
};

// "abc", 0, 11, -3 and 10.01 each bring the same single message. Focus stays put, any number is
// forgotten and the label is empty.
TEST_F(SoundSourceFormTest, NumbersOutsideOneToTenAreRefused) {
    for (const char* text : {"11", "0", "abc", "-3", "10.01"}) {
        SCOPED_TRACE(text);
        messages.shown.clear();
        const SoundSourceStep step = enterNumber(text);
        EXPECT_EQ(messageTexts(), std::vector<std::string>{"ＮＯは、１～１０の間です！"});
        EXPECT_EQ(step.focus, SoundSourceFocus::None); // stays in the number box
        EXPECT_FALSE(selection.hasNumber());
        EXPECT_EQ(form.numberLabel(), "");
    }
}

// Leading blanks are allowed and trailing text is ignored, so "7abc" reads as 7. The label is the
// number with one leading blank.
TEST_F(SoundSourceFormTest, AcceptedNumbersAreShownAndMoveToTheNameBox) {
    const struct {
        const char* text;
        double number;
        const char* label;
    } cases[] = {{"10", 10, " 10"}, {"3.5", 3.5, " 3.5"}, {" 1", 1, " 1"}, {"7abc", 7, " 7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(enterNumber(c.text).focus, SoundSourceFocus::NameBox);
        EXPECT_EQ(selection.number, c.number);
        EXPECT_EQ(form.numberLabel(), c.label);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// A number that is not whole is rounded to an entry, with a half going to the even side: 3.5 to 4,
// 2.5 to 2, 9.6 to 10 and 1.2 to 1.
TEST_F(SoundSourceFormTest, HalfNumbersStoreIntoTheEvenEntry) {
    const struct {
        const char* text;
        int entry;
    } cases[] = {{"3.5", 4}, {"2.5", 2}, {"9.6", 10}, {"1.2", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        enterNumber(c.text);
        form.nameBoxEnter(std::string("音") + c.text);
        form.chooseNoSource();
        form.save();
        EXPECT_EQ(table.entry(c.entry).nameText(), std::string("音") + c.text);
        EXPECT_EQ(table.entry(c.entry).number, c.entry); // the entry keeps its own number
    }
}

TEST_F(SoundSourceFormTest, EnterOnAFreshNumberBoxKeepsTheNumber) {
    enterNumber("6");
    // Reopening the number box gives back the chosen number's text, " 6".
    EXPECT_EQ(form.openBox(SoundSourceBox::Number), " 6");
    // Enter is a key like any other: it empties the fresh box before it is handled.
    EXPECT_TRUE(form.numberBoxKeyDown(kEnterKey).clearBox);
    EXPECT_EQ(form.numberBoxEnter("").focus, SoundSourceFocus::NameBox);
    EXPECT_EQ(selection.number, 6);
    EXPECT_EQ(form.numberLabel(), " 6");
}

// Down moves from the number box to the name box. On a fresh box, Delete forgets the number and
// leaves the box fresh, so the next key still clears it. In the name box, Up goes back to the
// number box and Down goes to the choose button.
TEST_F(SoundSourceFormTest, BoxKeys) {
    enterNumber("4");
    form.openBox(SoundSourceBox::Number);
    EXPECT_EQ(form.numberBoxKeyDown(kDownKey).focus, SoundSourceFocus::NameBox);

    // Delete on a fresh number box forgets the number and leaves the box fresh.
    form.openBox(SoundSourceBox::Number);
    const SoundSourceStep deleted = form.numberBoxKeyDown(kDeleteKey);
    EXPECT_TRUE(deleted.clearBox);
    EXPECT_FALSE(selection.hasNumber());
    EXPECT_EQ(form.numberLabel(), "");
    EXPECT_TRUE(form.numberBoxKeyDown(kDigit1Key).clearBox);
    // Once typing has started, keys edit the box.
    EXPECT_FALSE(form.numberBoxKeyDown(kDigit1Key).clearBox);
    EXPECT_FALSE(form.numberBoxKeyDown(kDeleteKey).clearBox);

    form.nameBoxEnter("汽笛");
    form.openBox(SoundSourceBox::Name);
    EXPECT_EQ(form.nameBoxKeyDown(kUpKey).focus, SoundSourceFocus::NumberBox);
    form.openBox(SoundSourceBox::Name);
    EXPECT_EQ(form.nameBoxKeyDown(kDownKey).focus, SoundSourceFocus::ChooseButton);
    form.openBox(SoundSourceBox::Name);
    // Each openBox makes the box fresh again before the next key.
    EXPECT_TRUE(form.boxTextInput().clearBox); // an input method's first text replaces too
    form.openBox(SoundSourceBox::Name);
    // Delete on a fresh name box empties the chosen name and its label.
    EXPECT_TRUE(form.nameBoxKeyDown(kDeleteKey).clearBox);
    EXPECT_EQ(selection.name, "");
    EXPECT_EQ(form.nameLabel(), "");
}

// An empty Enter moves on but keeps the earlier name.
TEST_F(SoundSourceFormTest, NameEnterKeepsTheNameOnlyWhenOneIsTyped) {
    enterNumber("2");
    EXPECT_EQ(form.nameBoxEnter("ﾁｬｲﾑ").focus, SoundSourceFocus::ChooseButton);
    EXPECT_EQ(form.nameBoxEnter("").focus, SoundSourceFocus::ChooseButton);
    EXPECT_EQ(selection.name, "ﾁｬｲﾑ");
    EXPECT_EQ(form.nameLabel(), "ﾁｬｲﾑ");

    // A pasted line break would split the entry's record; a double quote has no escape.
    for (const char* refused : {"a\"b", "AB\nCD", "AB\r\nCD", "tab\there", "bell\x07"}) {
        // A double quote, CR or LF, a tab and a control byte are each refused with the same
        // message, and the name stays unchanged.
        EXPECT_EQ(form.nameBoxEnter(refused).focus, SoundSourceFocus::None);
    }
    EXPECT_EQ(selection.name, "ﾁｬｲﾑ");
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>(5, "音源名に使えない文字（\" など）があります！"));
    // Text Shift_JIS cannot spell is kept: the file is then written in UTF-8.
    EXPECT_EQ(form.nameBoxEnter("Café").focus, SoundSourceFocus::ChooseButton);
}

// Without a number, neither a file dialog opens nor a confirmation beep sounds.
TEST_F(SoundSourceFormTest, ChoosingOrSavingWithoutANumberAsksForOne) {
    EXPECT_EQ(form.chooseFile().focus, SoundSourceFocus::NumberBox);
    EXPECT_EQ(form.save().focus, SoundSourceFocus::NumberBox);
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{"ＮＯを入力してください！", "ＮＯを入力してください！"}));
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_TRUE(sound.requests.empty());
}

// The dialog starts in the data folder with a WAV filter, and the label shows only the file name.
// A save moves focus to the reset button and beeps once. The grid row holds the padded number, the
// bare number, the name and the file name, and the file loads back equal to the table.
TEST_F(SoundSourceFormTest, ChosenFileIsSavedIntoTheTableAndTheFile) {
    enterNumber("5");
    form.nameBoxEnter("ﾁｬｲﾑ");
    dialogs.openAnswer = "/home/user/音/chime.wav";
    EXPECT_EQ(form.chooseFile().focus, SoundSourceFocus::SaveButton);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].initialFolder, folder.path().string());
    EXPECT_EQ(dialogs.requests[0].filter, "音源ﾌｧｲﾙ(*.WAV)|*.WAV");
    EXPECT_EQ(form.fileLabel(), "chime.wav");

    EXPECT_EQ(form.save().focus, SoundSourceFocus::ResetButton);
    EXPECT_EQ(sound.requests, std::vector<std::string>{"beep"}); // the confirmation
    EXPECT_EQ(table.entry(5), (SoundEntry{5, "ﾁｬｲﾑ", "/home/user/音/chime.wav"}));
    EXPECT_EQ(form.gridRow(5), (std::array<std::string, 4>{"5 ", "5", "ﾁｬｲﾑ", "chime.wav"}));

    SoundTable reread;
    ASSERT_TRUE(reread.load(folder.path(), clock).ok);
    EXPECT_EQ(reread, table);

    // The selection stays: saving again with another number copies the same source.
    enterNumber("6");
    form.save();
    EXPECT_EQ(table.entry(6), (SoundEntry{6, "ﾁｬｲﾑ", "/home/user/音/chime.wav"}));
}

// A cancelled dialog before any choice leaves the file as an empty string. After a file has been
// chosen, a cancelled dialog keeps that path.
TEST_F(SoundSourceFormTest, CancelledDialogTakesTheDialogsLastChoice) {
    enterNumber("1");
    form.chooseFile();
    EXPECT_EQ(selection.file, "");
    dialogs.openAnswer = "/x/a.wav";
    form.chooseFile();
    dialogs.openAnswer.reset();
    form.chooseFile();
    EXPECT_EQ(selection.file, "/x/a.wav");
}

// A path with a double quote or a line break is refused with a message and leaves the file unset.
// Paths with non-ASCII characters are accepted and load back unchanged from the saved file.
TEST_F(SoundSourceFormTest, FilesTheTableCannotHoldAreRefused) {
    enterNumber("1");
    // A double quote has no escape in the file; a line break would split the record.
    for (const char* path : {"/x/say \"hi\".wav", "/x/two\nlines.wav"}) {
        SCOPED_TRACE(path);
        messages.shown.clear();
        dialogs.openAnswer = path;
        EXPECT_EQ(form.chooseFile().focus, SoundSourceFocus::None);
        EXPECT_EQ(messageTexts(),
                  std::vector<std::string>{"このファイル名は音源に設定できません！"});
        EXPECT_FALSE(selection.file.has_value());
    }
    for (const char* path : {"/home/user/音楽/ﾍﾞﾙ・鐘.wav", "/home/josé/été.wav", "/x/😀.wav"}) {
        dialogs.openAnswer = path;
        EXPECT_EQ(form.chooseFile().focus, SoundSourceFocus::SaveButton);
        EXPECT_EQ(form.save().focus, SoundSourceFocus::ResetButton);
        SoundTable reread;
        ASSERT_TRUE(reread.load(folder.path(), clock).ok);
        EXPECT_EQ(reread.entry(1).file, path);
    }
}

TEST_F(SoundSourceFormTest, AFailedSaveSaysSoAndKeepsTheStoredEntry) {
    enterNumber("2");
    form.nameBoxEnter("ﾁｬｲﾑ");
    const SoundEntry stored = table.entry(2);
    // Putting a folder in place of the data file makes the write fail.
    putFolderInPlaceOf(folder.path() / "ONGENDATA.DAT");
    EXPECT_EQ(form.save().focus, SoundSourceFocus::None);
    EXPECT_EQ(messageTexts().back(), "音源設定を保存できませんでした！");
    EXPECT_EQ(table.entry(2), stored);
    // The grid row still shows the stored name, not the pending one.
    EXPECT_EQ(form.gridRow(2)[2], stored.nameText());
    EXPECT_TRUE(sound.requests.empty()) << "no confirmation beep";
}

// A second copy of the program, in a process of its own, saves entry k.
void storeInAnotherProcess(const std::filesystem::path& folder, int k, const std::string& name) {
    // The child leaves through _exit, which skips the test framework's exit handlers. Only its
    // exit status reports whether storeEntry succeeded.
    const pid_t child = fork();
    if (child == 0) {
        FakeClock clock;
        SoundTable other;
        other.load(folder, clock);
        SoundEntry entry = other.entry(k);
        entry.name = name;
        _exit(other.storeEntry(folder, k, entry, clock).ok ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The form's table was loaded before the other process saved entry 3. The save must therefore
// merge with the file as it now stands and write only entry 4, and the in-memory table then also
// shows entry 3 from the file.
TEST_F(SoundSourceFormTest, ASaveAddsToWhatAnotherCopySavedMeanwhile) {
    storeInAnotherProcess(folder.path(), 3, "other copy");
    enterNumber("4");
    form.nameBoxEnter("this copy");
    form.save();
    SoundTable reread;
    ASSERT_TRUE(reread.load(folder.path(), clock).ok);
    EXPECT_EQ(reread.entry(3).nameText(), "other copy");
    EXPECT_EQ(reread.entry(4).nameText(), "this copy");
    EXPECT_EQ(table.entry(3).nameText(), "other copy") << "the grid shows the file's entries";
}

// No source clears the file and shows the beep-only text in the label.
TEST_F(SoundSourceFormTest, NoSourceThenSaveMakesTheEntryBeepOnly) {
    enterNumber("3");
    EXPECT_EQ(form.chooseNoSource().focus, SoundSourceFocus::SaveButton);
    EXPECT_EQ(form.fileLabel(), "音源なし  BEEP音のみ");
    form.save();
    EXPECT_FALSE(table.entry(3).hasFile());
    // The pending name was never given, so the entry's name goes with the file.
    EXPECT_FALSE(table.entry(3).name.has_value());
    EXPECT_EQ(form.gridRow(3)[3], "");
    // After a save the grid still shows its row numbers.
    EXPECT_EQ(form.gridRow(3)[0], "3 ");
    EXPECT_EQ(form.gridRow(10)[0], "10 ");
}

// Both fields stay unset and are written as empty, which makes the CRLF-terminated record "2,,".
TEST_F(SoundSourceFormTest, NameNeverGivenIsSavedAsAnEmptyField) {
    enterNumber("2");
    form.save();
    EXPECT_EQ(table.entry(2), (SoundEntry{2, std::nullopt, std::nullopt}));
    const std::string bytes = readWholeFile(folder.path() / "ONGENDATA.DAT").bytes.value();
    EXPECT_NE(bytes.find("\r\n2,,\r\n"), std::string::npos) << bytes;
}

// The save fails even before any name is given: one message, and no beep.
TEST_F(SoundSourceFormTest, FailedSaveIsReportedWithoutTheConfirmation) {
    putFolderInPlaceOf(folder.path() / "ONGENDATA.DAT");
    enterNumber("2");
    EXPECT_EQ(form.save().focus, SoundSourceFocus::None);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"音源設定を保存できませんでした！"});
    EXPECT_TRUE(sound.requests.empty());
}

// Reset empties every label and the selection but leaves the table exactly as it was.
TEST_F(SoundSourceFormTest, ResetEmptiesTheSelectionButNotTheTable) {
    enterNumber("8");
    form.nameBoxEnter("汽笛2");
    form.chooseNoSource();
    const SoundTable before = table;

    EXPECT_EQ(form.reset().focus, SoundSourceFocus::NumberBox);

    EXPECT_EQ(form.numberLabel(), "");
    EXPECT_EQ(form.nameLabel(), "");
    EXPECT_EQ(form.fileLabel(), "");
    EXPECT_FALSE(selection.hasNumber());
    EXPECT_EQ(selection.name, "");
    EXPECT_EQ(selection.file, "");
    EXPECT_EQ(table, before);
}

TEST_F(SoundSourceFormTest, SelectionOutlivesTheFormButLabelsStartEmpty) {
    enterNumber("7");
    form.nameBoxEnter("宇宙2");
    // A new form on the same selection starts with empty labels, yet its save uses the earlier
    // number and name.
    SoundSourceForm reopened{table, selection, folder.path(), {messages, dialogs, sound, clock}};
    EXPECT_EQ(reopened.numberLabel(), "");
    EXPECT_EQ(reopened.nameLabel(), "");
    reopened.save();
    EXPECT_EQ(table.entry(7).nameText(), "宇宙2");
}

} // namespace
} // namespace vizadivu
