/*
 * Drives the SUUSIKI formula window through its widgets as a user would and checks what it shows,
 * stores and writes. The fixture registers SUUSIKI and a bare widget named VIZadivu with the test
 * app's navigator. It opens the window through the navigator and finds widgets by object name.
 * TestApp gives each test a data folder and records messages, sounds, file dialogs and print jobs,
 * so tests can answer questions and read back requests. Tests follow input from the box Text2 or
 * the list Combo1 to the answer in Label1, the slot letter in Label2 and the DATT.DAT file.
 */
#include "common/atomic_file.h"
#include "formula/slot_file.h"
#include "formula/suusiki_window.h"
#include "shell/window_setup.h"
#include "support/layout_checks.h"
#include "support/test_app.h"
#include "support/windows.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <gtest/gtest.h>

namespace vizadivu {
namespace {

class SuusikiWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        // The back test needs a window registered under this name for the navigator to show.
        app.context.navigator.registerWindow(
            "SUUSIKI", [](AppContext& context) { return new SUUSIKI(context); });
        app.context.navigator.registerWindow("VIZadivu", [](AppContext&) {
            auto* main = new QWidget;
            main->setObjectName(QStringLiteral("VIZadivu"));
            return main;
        });
    }
    // Deleting every window after each test keeps one test's windows and focus out of the next.
    void TearDown() override { deleteAllWindows(); }

    void open() {
        window = static_cast<SUUSIKI*>(app.context.navigator.show("SUUSIKI"));
        window->activateWindow();
        // Key and focus checks need an active window, so the test stops here if activation never
        // comes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // A missing widget fails the test with its name but still returns null to the caller.
    template <typename Widget> Widget* find(const QString& name) const {
        auto* found = window->findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit* box() const { return find<QLineEdit>(QStringLiteral("Text2")); }
    QComboBox* list() const { return find<QComboBox>(QStringLiteral("Combo1")); }
    QString label(const char* name) const { return find<QLabel>(QLatin1String(name))->text(); }
    void click(const QString& name) const { find<QAbstractButton>(name)->click(); }
    // Moves through the slot list with the arrow keys to `slot`, as the user picks it.
    void pick(int slot) {
        // Each key press is expected to move one slot, so reaching Z from A takes 25 Down presses.
        while (list()->currentIndex() != slot) {
            QTest::keyClick(list(), list()->currentIndex() < slot ? Qt::Key_Down : Qt::Key_Up);
        }
    }
    // A key as the keyboard sends it: to the widget that has the focus, which for the slot
    // list is the list itself, not its edit field.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void enter(const QString& formula) {
        // Setting the text and pressing Return in the box is how these tests store and evaluate a
        // formula.
        box()->setText(formula);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    std::filesystem::path slotFile() const { return app.folder.path() / "DATT.DAT"; }
    void writeSlotFile(const std::string& text) const {
        std::ofstream(slotFile(), std::ios::binary) << text;
    }

    TestApp app;
    SUUSIKI* window = nullptr;
};

// Builds a slot file with `first` as slot A's formula and bare heads B to Z, quoted with CRLF
// endings.
std::string slotLines(const std::string& first) {
    std::string text = "\"A: " + first + "\"\r\n";
    for (char letter = 'B'; letter <= 'Z'; ++letter) {
        text += std::string("\"") + letter + ": \"\r\n";
    }
    return text;
}

TEST_F(SuusikiWindowTest, InsertsAtTheCursorAndEditsAroundIt) {
    open();
    box()->setText(QStringLiteral("12"));
    box()->setCursorPosition(1);
    // The inserted text lands at the cursor: "12" with the cursor at 1 becomes "1Sqr(2". The
    // cursor moves past the four inserted characters to 5, and the focus returns to the box.
    click(QStringLiteral("Command11"));
    EXPECT_EQ(box()->text(), QStringLiteral("1Sqr(2"));
    EXPECT_EQ(box()->cursorPosition(), 5);
    EXPECT_TRUE(box()->hasFocus());
    // Command33(25) is the letter button for index 25, which inserts "Z", and Command29 inserts
    // "+".
    click(QStringLiteral("Command33(25)"));
    click(QStringLiteral("Command29"));
    EXPECT_EQ(box()->text(), QStringLiteral("1Sqr(Z+2"));

    box()->setText(QStringLiteral("1234"));
    box()->setCursorPosition(0);
    // Command35 deletes before the cursor and Command36 after it, so each does nothing at the
    // matching end of the text.
    click(QStringLiteral("Command35"));
    EXPECT_EQ(box()->text(), QStringLiteral("1234"));
    box()->setCursorPosition(4);
    click(QStringLiteral("Command36"));
    EXPECT_EQ(box()->text(), QStringLiteral("1234"));
    click(QStringLiteral("Command35"));
    EXPECT_EQ(box()->text(), QStringLiteral("123"));
    EXPECT_EQ(box()->cursorPosition(), 3);

    box()->setText(QStringLiteral("1234"));
    // With "23" selected, Command36 removes the selection and leaves the cursor where it began.
    box()->setSelection(1, 2);
    click(QStringLiteral("Command36"));
    EXPECT_EQ(box()->text(), QStringLiteral("14"));
    EXPECT_EQ(box()->cursorPosition(), 1);
}

TEST_F(SuusikiWindowTest, EnterStoresAndEvaluates) {
    open();
    enter(QStringLiteral("153*2+(74/(3+24.5*2))"));
    // 74/(3+49) is 1.4230769..., so the result 307.4230769... is shown to 15 significant digits
    // and followed by a space.
    EXPECT_EQ(label("Label1"), QStringLiteral("307.423076923077 "));
    EXPECT_EQ(list()->itemText(0), QStringLiteral("A: 153*2+(74/(3+24.5*2))"));
    EXPECT_EQ(list()->currentText(), box()->text());
    EXPECT_EQ(readSlotFile(slotFile()).entries[0], "A: 153*2+(74/(3+24.5*2))");
    EXPECT_TRUE(app.sound.requests.empty());

    // Division by zero shows the error text in the answer label and beeps once. The formula and
    // focus stay in the box for correction.
    enter(QStringLiteral("1/0"));
    EXPECT_EQ(label("Label1"), QStringLiteral("文法エラー！0で除算"));
    EXPECT_EQ(app.sound.requests, std::vector<std::string>{"beep"});
    EXPECT_EQ(box()->text(), QStringLiteral("1/0"));
    EXPECT_TRUE(box()->hasFocus());
}

TEST_F(SuusikiWindowTest, PastedLineBreaksNeverReachTheSlotFile) {
    open();
    // Both edit fields drop the pasted newline, carriage return, tab and double quote, so
    // "5+5\n9\r\t\"1" becomes "5+591". The saved file then still reads as 26 entries with Z
    // untouched.
    for (QLineEdit* edit : {box(), list()->lineEdit()}) {
        QApplication::clipboard()->setText(QStringLiteral("5+5\n9\r\t\"1"));
        edit->clear();
        edit->setFocus(Qt::MouseFocusReason);
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("5+591"));
        press(Qt::Key_Return);
        const SlotFileContents file = readSlotFile(slotFile());
        ASSERT_EQ(file.status, ReadStatus::Ok);
        EXPECT_EQ(file.entries[0], "A: 5+591");
        EXPECT_EQ(file.entries[25], "Z: ");
    }
}

TEST_F(SuusikiWindowTest, ADamagedSlotFileIsSetAsideAndTheUserIsTold) {
    // A lone CR after slot A's value damages the file, and only three values are in it.
    writeSlotFile("\"A: 7\"\r\"B: 8\"\r\n\"C: 1\"\r\n");
    open();
    // The damaged file is set aside with one message naming the copy. The values read are kept,
    // the other slots get bare heads, and a new file is written that reads Ok.
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_NE(app.messages.shown[0].text.find("DATT.DAT.unreadable-"), std::string::npos);
    EXPECT_EQ(list()->itemText(1), QStringLiteral("B: 8"));
    EXPECT_EQ(list()->itemText(3), QStringLiteral("D: "));
    EXPECT_EQ(readSlotFile(slotFile()).status, ReadStatus::Ok);
}

TEST_F(SuusikiWindowTest, AStoreThatCannotBeSavedSaysSoAndShowsTheStoredSlot) {
    writeSlotFile(slotLines("1+1"));
    open();
    // A folder now stands where DATT.DAT was, so saving after Enter fails. The list keeps slot A's
    // old formula, and the answer is still evaluated.
    putFolderInPlaceOf(slotFile());
    enter(QStringLiteral("2+2"));
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].text, "数式を保存できませんでした！");
    EXPECT_EQ(list()->itemText(0), QStringLiteral("A: 1+1"));
    EXPECT_EQ(label("Label1"), QStringLiteral("4. "));
}

TEST_F(SuusikiWindowTest, ShowsSlotAOfTheSlotFileOnceActive) {
    writeSlotFile(slotLines("1+1"));
    open();
    EXPECT_EQ(box()->text(), QStringLiteral("1+1"));
    EXPECT_EQ(list()->currentText(), QStringLiteral("1+1"));
    EXPECT_EQ(list()->count(), 26);
    EXPECT_EQ(label("Label2"), QStringLiteral("A:"));
    // Slot A's formula fills both the box and the list field, and the cursor sits at its end,
    // position 3 of "1+1".
    EXPECT_EQ(box()->cursorPosition(), 3);
}

TEST_F(SuusikiWindowTest, CreatesTheSlotFileWhenMissing) {
    open();
    // With no file, opening writes bare heads for all 26 slots.
    EXPECT_EQ(*readWholeFile(slotFile()).bytes, slotLines(""));
    EXPECT_EQ(list()->itemText(25), QStringLiteral("Z: "));
}

TEST_F(SuusikiWindowTest, PickingASlotMakesItCurrentWithoutEvaluating) {
    writeSlotFile(slotLines("5"));
    open();
    enter(QStringLiteral("5"));
    // Moving to slot B updates the label and empties the box for B's blank formula. Label1 keeps
    // the earlier answer because picking does not evaluate.
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(label("Label2"), QStringLiteral("B: "));
    EXPECT_EQ(box()->text(), QString());
    EXPECT_EQ(label("Label1"), QStringLiteral("5. "));
    // A still holds 5, so A*2 gives 10 and is stored under B.
    enter(QStringLiteral("A*2"));
    EXPECT_EQ(label("Label1"), QStringLiteral("10. "));
    EXPECT_EQ(list()->itemText(1), QStringLiteral("B: A*2"));
}

TEST_F(SuusikiWindowTest, EnterInTheListsEditFieldEvaluatesItsText) {
    open();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString formula;
        QString answer;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("2^10"), QStringLiteral("1,024. ")},
        {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("3*3"), QStringLiteral("9. ")}};
    for (const auto& c : cases) {
        list()->setFocus(Qt::MouseFocusReason);
        list()->lineEdit()->clear();
        // Typed keys go to the focused widget, which is the list itself, not its line edit.
        QTest::keyClicks(QApplication::focusWidget(), c.formula);
        press(c.key, c.modifiers);
        EXPECT_EQ(label("Label1"), c.answer);
        EXPECT_EQ(box()->text(), c.formula);
        // A count of 26 shows Enter stored into slot A and did not add a new item to the list.
        EXPECT_EQ(list()->count(), 26);
        EXPECT_EQ(list()->itemText(0), QStringLiteral("A: ") + c.formula);
        EXPECT_EQ(readSlotFile(slotFile()).entries[0], "A: " + c.formula.toStdString());
        // Focus stays in the list after evaluating, unlike Enter in the box.
        EXPECT_TRUE(list()->hasFocus());
    }
}

TEST_F(SuusikiWindowTest, RefusesDoubleQuotesTypedOrPasted) {
    open();
    box()->setFocus();
    // Quotes delimit values in the slot file, so they are dropped whether typed, inserted or typed
    // into the list field.
    QTest::keyClicks(box(), QStringLiteral("1\"+1"));
    EXPECT_EQ(box()->text(), QStringLiteral("1+1"));
    box()->clear();
    box()->insert(QStringLiteral("\"2\"*3"));
    EXPECT_EQ(box()->text(), QStringLiteral("2*3"));
    QTest::keyClicks(list()->lineEdit(), QStringLiteral("\""));
    EXPECT_FALSE(list()->currentText().contains(QLatin1Char('"')));
}

TEST_F(SuusikiWindowTest, ClearEmptiesBoxListFieldAndAnswer) {
    open();
    enter(QStringLiteral("7"));
    // Command32 clears what is shown but not what is stored in the slot.
    click(QStringLiteral("Command32"));
    EXPECT_EQ(box()->text(), QString());
    EXPECT_EQ(list()->currentText(), QString());
    EXPECT_EQ(label("Label1"), QString());
    EXPECT_EQ(list()->itemText(0), QStringLiteral("A: 7"));
}

TEST_F(SuusikiWindowTest, ClearsAllSlotsOnlyWhenConfirmed) {
    open();
    enter(QStringLiteral("7"));
    // Answering no leaves every slot as it was and sounds nothing. Answering yes beeps, empties
    // all slots and rewrites the file with bare heads.
    app.messages.answer = false;
    click(QStringLiteral("Command34"));
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].title, "Check");
    EXPECT_EQ(app.messages.shown[0].text, "本当に変数を全部クリアしてよろしいですか？");
    EXPECT_EQ(list()->itemText(0), QStringLiteral("A: 7"));
    EXPECT_TRUE(app.sound.requests.empty());

    app.messages.answer = true;
    click(QStringLiteral("Command34"));
    EXPECT_EQ(app.sound.requests, std::vector<std::string>{"beep"});
    EXPECT_EQ(list()->itemText(0), QStringLiteral("A: "));
    EXPECT_EQ(box()->text(), QString());
    EXPECT_EQ(*readWholeFile(slotFile()).bytes, slotLines(""));
}

TEST_F(SuusikiWindowTest, SavesAndReopensAllSlotsIncludingEmptyOnes) {
    open();
    enter(QStringLiteral("1+1"));
    // Slots A and Z both hold formulas, so both ends of the table go through the save.
    pick(25);
    enter(QStringLiteral("A*3"));
    const std::string formulaFile = (app.folder.path() / "mine.DAT").string();
    app.fileDialogs.saveAnswer = formulaFile;
    click(QStringLiteral("Toolbar1Button2"));
    EXPECT_EQ(app.fileDialogs.requests.back().filter, "数式ﾌｧｲﾙ (*.DAT)|*.DAT");

    app.messages.answer = true;
    // Clearing all slots and storing 9 means only the loaded file can bring the saved entries
    // back.
    click(QStringLiteral("Command34"));
    enter(QStringLiteral("9"));
    app.fileDialogs.openAnswer = formulaFile;
    // Loading restores all 26 entries, empty ones included. It makes A current with an empty
    // answer and shows no further message.
    click(QStringLiteral("Toolbar1Button1"));
    QStringList entries;
    for (int i = 0; i < list()->count(); ++i) {
        entries << list()->itemText(i);
    }
    QStringList expected;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        expected << QStringLiteral("%1: ").arg(QLatin1Char(letter));
    }
    expected[0] += QStringLiteral("1+1");
    expected[25] += QStringLiteral("A*3");
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(box()->text(), QStringLiteral("1+1"));
    EXPECT_EQ(label("Label2"), QStringLiteral("A:"));
    EXPECT_EQ(label("Label1"), QString());
    EXPECT_EQ(app.messages.shown.size(), 1u) << "only the clear-all question";
}

TEST_F(SuusikiWindowTest, WarnsWhenAFormulaFileCannotBeReadOrWritten) {
    open();
    enter(QStringLiteral("4"));
    // An open of a missing file and a save into a missing folder each show one message, and the
    // failed open leaves the slots as they were.
    app.fileDialogs.openAnswer = (app.folder.path() / "missing.DAT").string();
    click(QStringLiteral("Toolbar1Button1"));
    app.fileDialogs.saveAnswer = (app.folder.path() / "no-folder" / "x.DAT").string();
    click(QStringLiteral("Toolbar1Button2"));
    ASSERT_EQ(app.messages.shown.size(), 2u);
    EXPECT_EQ(app.messages.shown[0].text, "読み込めませんでした！");
    EXPECT_EQ(app.messages.shown[1].text, "保存できませんでした！");
    EXPECT_EQ(list()->itemText(0), QStringLiteral("A: 4"));

    // With no dialog answers set, both dialogs act as cancelled.
    app.fileDialogs.openAnswer.reset();
    app.fileDialogs.saveAnswer.reset();
    click(QStringLiteral("Toolbar1Button1"));
    click(QStringLiteral("Toolbar1Button2"));
    EXPECT_EQ(app.messages.shown.size(), 2u) << "a cancelled dialog stays silent";
    EXPECT_TRUE(box()->hasFocus());
}

TEST_F(SuusikiWindowTest, PrintsOnlyNonEmptySlots) {
    open();
    pick(2);
    enter(QStringLiteral("58*3"));
    pick(1);
    enter(QStringLiteral("C/2"));
    // The print gives the current slot with each letter replaced by that slot's formula in
    // parentheses, so C/2 becomes (58*3)/2 = 87. A 60-dash rule follows, then only the non-empty
    // slots in letter order.
    click(QStringLiteral("Toolbar1Button3"));
    EXPECT_EQ(app.printer.jobs, 1);
    EXPECT_EQ(app.printer.lines,
              (std::vector<std::string>{"B: (58*3)/2", "   = 87. ", std::string(60, '-'), "B: C/2",
                                        "C: 58*3"}));
}

TEST_F(SuusikiWindowTest, ShowsTheHelpPanelsWithTheirTexts) {
    open();
    auto* picture1 = find<QFrame>(QStringLiteral("Picture1"));
    auto* picture2 = find<QFrame>(QStringLiteral("Picture2"));
    // The function help opens with the focus on its close button, Command40, which hides the panel
    // and gives the focus back to the box.
    click(QStringLiteral("Command38"));
    EXPECT_TRUE(picture2->isVisible());
    EXPECT_TRUE(label("Label5").startsWith(QStringLiteral("●関数\n　Abs：絶対値\n")));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("Command40"))->hasFocus());
    click(QStringLiteral("Command40"));
    EXPECT_FALSE(picture2->isVisible());
    EXPECT_TRUE(box()->hasFocus());

    click(QStringLiteral("Toolbar1Button4"));
    EXPECT_TRUE(picture1->isVisible());
    EXPECT_TRUE(label("Label4").endsWith(QStringLiteral("＝Atn(高さ/底辺)＝角度")));
    // Moving the focus away from its button closes the usage help too.
    box()->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(picture1->isVisible());
}

TEST_F(SuusikiWindowTest, LabelsButtonsAndToolTips) {
    open();
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Command12"))->toolTip(),
              QStringLiteral("タンジェント　　高さ／底辺　例：Tan(45)=1　"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Command29"))->text(), QStringLiteral("＋"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Command33(0)"))->text(), QStringLiteral("A"));
    EXPECT_EQ(label("Label3"), QStringLiteral("Ans："));
    EXPECT_EQ(find<QToolButton>(QStringLiteral("Toolbar1Button3"))->toolTip(),
              QStringLiteral("変数の印刷"));
    EXPECT_EQ(box()->accessibleDescription(), QStringLiteral("Text2"));
}

TEST_F(SuusikiWindowTest, BackShowsTheMainWindowAndUnloads) {
    open();
    QPointer<SUUSIKI> formula = window;
    click(QStringLiteral("Command37"));
    // The window is deleted later, so the zero wait and the flush of deferred deletes must come
    // before the pointer is checked.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(formula.isNull());
    EXPECT_NE(shownWindow(QStringLiteral("VIZadivu")), nullptr);
}

TEST_F(SuusikiWindowTest, StandsWhereTheCalculatorStood) {
    // DIZOD.DAT starts with the position in twips, so 1440 and 720 are converted with twips()
    // before comparing.
    std::ofstream(app.folder.path() / "DIZOD.DAT", std::ios::binary) << "1440,720,0,,,,\r\n";
    open();
    EXPECT_EQ(window->pos(), QPoint(twips(1440), twips(720)));
}

TEST_F(SuusikiWindowTest, StaysInsideTheRightScreenEdge) {
    // An x of 30000 twips is past the right edge, so the window is pulled back inside it while its
    // y of 300 twips is kept.
    std::ofstream(app.folder.path() / "DIZOD.DAT", std::ios::binary) << "30000,300,0,,,,\r\n";
    open();
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    // Placed before it is framed, the window counts the frame it expects, at most the guess.
    const int right = window->frameGeometry().right() + 1;
    EXPECT_LE(right, screenWidth - twips(20));
    EXPECT_GE(right, screenWidth - twips(20) - twips(240));
    EXPECT_EQ(window->pos().y(), twips(300));
}

TEST_F(SuusikiWindowTest, KeepsItsSizeAndLayoutInEveryState) {
    open();
    // The size taken at opening must hold through the error text and both help panels.
    const QSize size = window->size();
    expectTidyLayout(window, "open");
    enter(QStringLiteral("1/0"));
    EXPECT_EQ(label("Label1"), QStringLiteral("文法エラー！0で除算"));
    EXPECT_EQ(window->size(), size) << "the first error text";
    expectTidyLayout(window, "error");
    // The two help panels are passed to expectTidyLayout as allowances for the checks made while
    // they are shown.
    const LayoutAllowances panels{{"Picture1", "Picture2"}, {}};
    // The function help ("？") and the usage help (tool bar button 4).
    const std::pair<const char*, const char*> helps[] = {{"Picture2", "Command38"},
                                                         {"Picture1", "Toolbar1Button4"}};
    for (const auto& [panel, opener] : helps) {
        find<QAbstractButton>(QLatin1String(opener))->click();
        const auto* shown = find<QWidget>(QLatin1String(panel));
        ASSERT_TRUE(shown->isVisible()) << panel;
        expectTidyLayout(window, panel, panels);
        // The whole help text has room in the panel.
        const QLabel* text = shown->findChild<QLabel*>();
        EXPECT_LE(text->sizeHint().height(), text->height()) << panel;
        EXPECT_EQ(window->size(), size) << panel;
    }
}

} // namespace
} // namespace vizadivu
