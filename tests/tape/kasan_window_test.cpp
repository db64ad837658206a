/*
 * Drives the adding-machine window the way a user does, through key presses, clicks and the faked
 * ports of a TestApp, then checks what the grid, the labels, the files and the fakes show. Each
 * test opens the window through the navigator, so it starts as the main window would start it. A
 * TapeMemory held by the fixture outlives every window, which lets tests reopen the window and see
 * what memory kept. KasanLeaveTest adds the three ways out and the save question they share. Grid
 * rows are read through the model and counted from 1, as the tape counts them.
 */
#include "common/atomic_file.h"
#include "shell/window_setup.h"
#include "support/layout_checks.h"
#include "support/test_app.h"
#include "support/windows.h"
#include "tape/kasan_window.h"
#include "tape/tape_file.h"
#include "tape/tape_memory.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vizadivu {
namespace {

// The adding machine over a fake application, opened as the main window opens it.
class KasanWindowTest : public ::testing::Test {
  protected:
    // Every KASAN the navigator builds shares this fixture's tapeMemory, so a reopened window sees
    // what an earlier one left there; a plain widget named VIZadivu serves as the main window that
    // Back returns to.
    void SetUp() override {
        app.context.navigator.registerWindow(
            "KASAN", [this](AppContext& context) { return new KASAN(context, tapeMemory); });
        app.context.navigator.registerWindow("VIZadivu", [](AppContext&) {
            auto* main = new QWidget;
            main->setObjectName(QStringLiteral("VIZadivu"));
            return main;
        });
        // The window is shown before each test body, so every test starts with the tape as opening
        // leaves it.
        window = app.context.navigator.show("KASAN");
    }
    // Deleting every top-level window also takes the pop-up menus and the VIZadivu widget, so no
    // window reaches the next test.
    void TearDown() override { deleteAllWindows(); }

    // Looks a child up by object name; a missing one is recorded as a failure that names it, and
    // nullptr is returned.
    template <typename Widget = QWidget> Widget* find(const char* name) const {
        auto* found = window->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString label(const char* name) const { return find<QLabel>(name)->text(); }
    QLineEdit* entry() const { return find<QLineEdit>("Text1"); }
    // keyClicks sends one key event per character, as typing does; text beyond ASCII goes through
    // insert instead, as the commit helper below shows.
    void type(const QString& text) { QTest::keyClicks(entry(), text); }
    void enter(const QString& text) {
        type(text);
        QTest::keyClick(entry(), Qt::Key_Return);
    }
    void click(const char* name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }

    QTableView* grid() const { return find<QTableView>("G"); }
    // Tape rows count from 1 and model rows from 0, so tape row n is model row n − 1; column 0
    // holds the row number and column 1 the amount.
    QString cell(int tapeRow, int column) const {
        const QAbstractItemModel* model = grid()->model();
        return model->data(model->index(tapeRow - 1, column)).toString();
    }
    // rowAt(0) is the model row at the top of the viewport, so adding 1 gives the tape number of
    // the first row in view.
    int firstVisibleRow() const { return grid()->rowAt(0) + 1; }
    // Besides collecting the texts, this checks that every message shown so far was a warning
    // titled Check; tests that expect a question read app.messages.shown directly.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const FakeMessages::Shown& shown : app.messages.shown) {
            EXPECT_EQ(shown.title, "Check");
            EXPECT_EQ(shown.icon, MessageIcon::Warning);
            texts.push_back(shown.text);
        }
        return texts;
    }
    // Writes the file into the app's temporary folder, records a failed write as a test failure,
    // and returns the path for the open dialog's answer.
    std::filesystem::path writeFile(const char* name, const std::string& bytes) {
        const std::filesystem::path path = app.folder.path() / name;
        EXPECT_TRUE(writeFileAtomically(path, bytes));
        return path;
    }

    TestApp app;
    TapeMemory tapeMemory;
    QWidget* window = nullptr;
};

// A fresh window makes a value list of 1001 entries, as the tape does on becoming active.
TEST_F(KasanWindowTest, OpensWithAnEmptyNumberedTape) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" VO加算機"));
    EXPECT_EQ(grid()->model()->rowCount(), 1000) << "plus the header row";
    EXPECT_EQ(grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("NO"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("1 "));
    EXPECT_EQ(cell(1000, 0), QStringLiteral("1000 "));
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(grid()->columnWidth(0), twips(600));
    EXPECT_EQ(grid()->columnWidth(1), twips(1800));
    EXPECT_FALSE(find("Picture1")->isVisible());
    EXPECT_FALSE(find("Picture2")->isVisible());
    EXPECT_EQ(tapeMemory.valueList.size(), 1001u);
}

TEST_F(KasanWindowTest, EnterAppendsRowsAndKeepsTheLastTenInView) {
    enter("1000");
    EXPECT_EQ(cell(1, 1), QStringLiteral("1,000. "));
    EXPECT_EQ(label("Label2"), QStringLiteral("1,000. "));
    EXPECT_EQ(label("Label5"), QStringLiteral("1 "));
    EXPECT_EQ(entry()->text(), QString());
    EXPECT_EQ(label("Label1"), QString());

    for (int row = 2; row <= 10; ++row) {
        enter("0.5");
    }
    // Ten rows still fit in view; row 11 moves the first visible row to 2 and row 12 moves it to
    // 3.
    EXPECT_EQ(firstVisibleRow(), 1);
    enter("0");
    EXPECT_EQ(cell(11, 1), QStringLiteral("0. "));
    EXPECT_EQ(firstVisibleRow(), 2);
    enter("-500+20");
    EXPECT_EQ(cell(12, 1), QStringLiteral("-480. "));
    EXPECT_EQ(firstVisibleRow(), 3);
    EXPECT_EQ(label("Label2"), QStringLiteral("524.5 "));
    EXPECT_EQ(label("Label5"), QStringLiteral("12 "));
    EXPECT_TRUE(messages().empty());
}

// Label1 previews the entry as Enter would add it: 12-3 shows 9., while text it cannot read, such
// as 1,234x, is shown as typed.
TEST_F(KasanWindowTest, LiveViewShowsWhatEnterAdds) {
    type("12-3");
    EXPECT_EQ(label("Label1"), QStringLiteral("9."));
    entry()->clear();
    type("1,234");
    EXPECT_EQ(label("Label1"), QStringLiteral("1,234."));
    type("x");
    EXPECT_EQ(label("Label1"), QStringLiteral("1,234x"));
    entry()->clear();
    EXPECT_EQ(label("Label1"), QString());
}

TEST_F(KasanWindowTest, TypedNumbersAreReadAsMeantAndUnreadableOnesAddNothing) {
    // Text beyond ASCII arrives as an input method commits it: whole.
    const auto commit = [this](const QString& text) {
        entry()->insert(text);
        QTest::keyClick(entry(), Qt::Key_Return);
    };
    // 1234 + 1000 (the ¥ is dropped) − 200 (▲ reads as a minus) + 123 (full-width digits) gives
    // 2157 over four rows.
    enter("1,234");
    commit(QStringLiteral("¥1000"));
    commit(QStringLiteral("▲200"));
    commit(QStringLiteral("１２３"));
    EXPECT_EQ(label("Label2"), QStringLiteral("2,157. "));
    EXPECT_EQ(label("Label5"), QStringLiteral("4 "));
    EXPECT_TRUE(messages().empty());

    enter("");
    EXPECT_TRUE(messages().empty()) << "an empty Enter says nothing";
    // Each refused entry shows the same warning, and none adds a row or changes the total of 2157.
    for (const char* refused : {"abc", "12a", "1e-5", "9999999999999999"}) {
        enter(refused);
    }
    EXPECT_EQ(messages(), std::vector<std::string>(4, "入力エラー！"));
    EXPECT_EQ(label("Label5"), QStringLiteral("4 "));
    EXPECT_EQ(cell(5, 1), QString());
    EXPECT_EQ(label("Label2"), QStringLiteral("2,157. "));
}

TEST_F(KasanWindowTest, StarsAndEnterClearAndShowThePreviousCalculation) {
    for (const char* amount : {"1000", "300", "200"}) {
        enter(amount);
    }
    // The 1000 + 300 + 200 = 1,500. over 3 rows moves to the previous-calculation labels; the
    // current labels and the grid empty, and the clear beeps once.
    enter("**");
    EXPECT_EQ(label("Label4"), QStringLiteral("1,500. "));
    EXPECT_EQ(label("Label6"), QStringLiteral("3 "));
    EXPECT_EQ(label("Label2"), QString());
    EXPECT_EQ(label("Label5"), QString());
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(entry()->text(), QString());
    EXPECT_EQ(app.sound.requests, std::vector<std::string>{"beep"});

    enter("7");
    EXPECT_EQ(cell(1, 1), QStringLiteral("7. "));
    EXPECT_EQ(cell(2, 1), QString());
    // Command2 clears as ** does, so the single row of 7 becomes the previous calculation.
    click("Command2");
    EXPECT_EQ(label("Label4"), QStringLiteral("7. "));
    EXPECT_EQ(label("Label6"), QStringLiteral("1 "));
}

TEST_F(KasanWindowTest, ClearScrollsBackToTheFirstRow) {
    for (int row = 1; row <= 15; ++row) {
        enter("1");
    }
    // With 15 rows the view starts at row 15 − 9 = 6; clearing returns it to row 1.
    ASSERT_EQ(firstVisibleRow(), 6);
    click("Command2");
    EXPECT_EQ(firstVisibleRow(), 1);
}

TEST_F(KasanWindowTest, BadEntryWarnsAndAppendsNothing) {
    enter("5");
    // A division by zero beeps, warns and empties the entry box, leaving the single row of 5 as it
    // was.
    enter("5/0");
    EXPECT_EQ(messages(), std::vector<std::string>{"入力エラー！"});
    EXPECT_EQ(app.sound.requests, std::vector<std::string>{"beep"});
    EXPECT_EQ(entry()->text(), QString());
    EXPECT_EQ(label("Label5"), QStringLiteral("1 "));
    EXPECT_EQ(cell(2, 1), QString());
}

TEST_F(KasanWindowTest, OpenRestoresTheGridAndEmptiesThePreviousCalculation) {
    enter("9");
    enter("**");
    ASSERT_FALSE(label("Label4").isEmpty());
    // 24 rows of 2 and a last row of 0.5 sum to 48 + 0.5 = 48.5, which agrees with the stored
    // total, so no disagreement warning is expected.
    TapeFileContents saved{25, 48.5, 16, std::vector<double>(25, 2.0), {}, {}};
    saved.amounts[24] = 0.5;
    ASSERT_TRUE(writeTapeFile(app.folder.path() / "T.KSN", saved));
    app.fileDialogs.openAnswer = (app.folder.path() / "T.KSN").string();
    // Only the sounds of the open itself are compared below, so the beep of the earlier ** is
    // dropped.
    app.sound.requests.clear();

    click("Toolbar1Button1");
    EXPECT_EQ(cell(1, 1), QStringLiteral("2. "));
    EXPECT_EQ(cell(25, 1), QStringLiteral("0.5 "));
    EXPECT_EQ(cell(26, 1), QString());
    EXPECT_EQ(firstVisibleRow(), 1);
    EXPECT_EQ(label("Label2"), QStringLiteral("48.5 "));
    EXPECT_EQ(label("Label5"), QStringLiteral("25 "));
    EXPECT_EQ(label("Label4"), QString());
    EXPECT_EQ(label("Label6"), QString());
    EXPECT_EQ(app.sound.requests, std::vector<std::string>{"beep"});
    // Opening sets fileFlag, so the value list outlives this window; the dialog is asked to start
    // in the app folder and to show only .KSN files.
    EXPECT_TRUE(tapeMemory.fileFlag);
    ASSERT_EQ(app.fileDialogs.requests.size(), 1u);
    EXPECT_EQ(app.fileDialogs.requests[0].initialFolder, app.folder.path().string());
    EXPECT_EQ(app.fileDialogs.requests[0].filter, "入力ﾌｧｲﾙ (*.KSN)|*.KSN");

    // A row entered after opening continues the file's count and total: row 26, and 48.5 + 1 =
    // 49.5.
    enter("1");
    EXPECT_EQ(cell(26, 1), QStringLiteral("1. "));
    EXPECT_EQ(label("Label2"), QStringLiteral("49.5 "));
}

TEST_F(KasanWindowTest, UnreadableOrOverlongFilesChangeNothing) {
    enter("1000");
    enter("250.5");
    // The tape is saved first, so the bad files below are opened over saved rows and no save
    // question comes before the open dialog.
    app.fileDialogs.saveAnswer = (app.folder.path() / "KEPT.KSN").string();
    click("Toolbar1Button2");
    // The first bad file has a row that is not a number; the second declares and holds 1001 rows,
    // one more than the tape holds. Both must leave the two rows, the total and the value list as
    // they were.
    std::string overlong = "1001,1001,992\r\n";
    for (int i = 0; i < 1001; ++i) {
        overlong += "1\r\n";
    }
    for (const std::string& bytes : {std::string("2,3,1\r\n1\r\nabc\r\n"), overlong}) {
        app.messages.shown.clear();
        app.fileDialogs.openAnswer = writeFile("BAD.KSN", bytes).string();
        click("Toolbar1Button1");
        EXPECT_EQ(messages(), std::vector<std::string>{"読み込めませんでした！"});
        EXPECT_EQ(cell(1, 1), QStringLiteral("1,000. "));
        EXPECT_EQ(cell(2, 1), QStringLiteral("250.5 "));
        EXPECT_EQ(cell(3, 1), QString());
        EXPECT_EQ(label("Label2"), QStringLiteral("1,250.5 "));
        EXPECT_EQ(label("Label5"), QStringLiteral("2 "));
        EXPECT_DOUBLE_EQ(tapeMemory.valueList[2], 250.5);
    }
}

TEST_F(KasanWindowTest, FullTapeRefusesEntriesSilently) {
    // A file of 1000 rows of 1 fills the tape, with a total of 1000.
    std::string full = "1000,1000,991\r\n";
    for (int i = 0; i < 1000; ++i) {
        full += "1\r\n";
    }
    app.fileDialogs.openAnswer = writeFile("FULL.KSN", full).string();
    click("Toolbar1Button1");
    ASSERT_EQ(label("Label5"), QStringLiteral("1000 "));
    // On a full tape Enter keeps the typed 5 in the box and shows no message.
    enter("5");
    EXPECT_EQ(entry()->text(), QStringLiteral("5"));
    EXPECT_EQ(label("Label5"), QStringLiteral("1000 "));
    EXPECT_EQ(label("Label2"), QStringLiteral("1,000. "));
    EXPECT_TRUE(messages().empty());
}

TEST_F(KasanWindowTest, SaveWritesTheTapeAndReportsOnlyFailures) {
    enter("1000");
    enter("250.5");
    enter("-20");
    const std::filesystem::path file = app.folder.path() / "SAVED.KSN";
    app.fileDialogs.saveAnswer = file.string();
    click("Toolbar1Button2");
    // The file holds a header line of count, total and a third field, then one line per amount,
    // each line ended by CR LF.
    EXPECT_EQ(readWholeFile(file).bytes, "3,1230.5,1\r\n1000\r\n250.5\r\n-20\r\n");
    EXPECT_TRUE(messages().empty());

    // A folder that does not exist makes the save fail, the only case of saving that shows a
    // message.
    app.fileDialogs.saveAnswer = (app.folder.path() / "missing" / "X.KSN").string();
    click("Toolbar1Button2");
    EXPECT_EQ(messages(), std::vector<std::string>{"保存できませんでした！"});

    app.messages.shown.clear();
    app.fileDialogs.saveAnswer.reset();
    click("Toolbar1Button2");
    EXPECT_TRUE(messages().empty()) << "a cancelled dialog stays silent";
}

// Even a cancelled open dialog sets fileFlag.
TEST_F(KasanWindowTest, CancelledOpenStillKeepsTheValueList) {
    click("Toolbar1Button1");
    EXPECT_TRUE(tapeMemory.fileFlag);
    EXPECT_TRUE(messages().empty());
}

TEST_F(KasanWindowTest, PrintPanelPrintsTheWholeTape) {
    // 61 rows of 1234.5 give 61 × 1234.5 = 75,304.5.
    for (int row = 1; row <= 61; ++row) {
        enter("1234.5");
    }
    click("Toolbar1Button3");
    EXPECT_TRUE(find("Picture2")->isVisible());
    EXPECT_EQ(label("Label7"), QStringLiteral("入力分を印刷します"));
    click("Command6");
    EXPECT_FALSE(find("Picture2")->isVisible());
    ASSERT_EQ(app.printer.jobs, 1);
    // Each row prints as two texts, its number and its amount, so row 61 starts at 2 × 60 = 120;
    // the total label, the total and the count follow, 122 + 3 = 125 texts in all.
    EXPECT_EQ(app.printer.texts[120].text, "61:");
    EXPECT_DOUBLE_EQ(app.printer.texts[120].rightEdge, 38);
    EXPECT_EQ(app.printer.texts[121].text, "1,234.5");
    ASSERT_EQ(app.printer.texts.size(), 125u) << "the rows, then the total and the count";
    EXPECT_EQ(app.printer.texts[122].text, "合計");
    EXPECT_EQ(app.printer.texts[123].text, "75,304.5");
    EXPECT_EQ(app.printer.texts[124].text, "61 件");
    EXPECT_EQ(app.printer.font.families.front(), "ＭＳ ゴシック");

    // Command7 closes the print panel without printing, so the job count stays at 1.
    click("Toolbar1Button3");
    click("Command7");
    EXPECT_FALSE(find("Picture2")->isVisible());
    EXPECT_EQ(app.printer.jobs, 1);
}

TEST_F(KasanWindowTest, OperatingNotesShowAndHide) {
    click("Command4");
    EXPECT_TRUE(find("Picture1")->isVisible());
    // The notes are one label whose 11 lines are separated by CR LF.
    const QStringList lines = label("Label3").split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("● 加算のみです。"));
    EXPECT_EQ(lines[3], QStringLiteral("　 押すと加算されます。"));
    EXPECT_EQ(lines[10], QStringLiteral("● 「**」ｴﾝﾀｰでクリアボタンと同じです。"));
    click("Command5");
    EXPECT_FALSE(find("Picture1")->isVisible());
}

TEST_F(KasanWindowTest, PanelsOverTheTapeTakeTheKeyboardAndCloseWithEscape) {
    // The window is activated so that focus and key events land as they would for a user.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    enter("5");
    struct Panel {
        const char* open;
        const char* panel;
        const char* focus;
    };
    for (const Panel& panel : {Panel{"Command4", "Picture1", "Command5"},
                               Panel{"Toolbar1Button3", "Picture2", "Command7"}}) {
        SCOPED_TRACE(panel.panel);
        click(panel.open);
        ASSERT_TRUE(find(panel.panel)->isVisible());
        EXPECT_TRUE(find(panel.focus)->hasFocus());
        EXPECT_FALSE(entry()->isEnabled()) << "the hidden entry box takes no keys";
        // Keys typed while a panel is open go to the panel's focused control and not to the
        // disabled entry box, so the 999 never reaches the tape and Escape leaves the single row
        // of 5.
        QTest::keyClicks(window->focusWidget(), "999");
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(find(panel.panel)->isVisible());
        EXPECT_TRUE(entry()->isEnabled());
        EXPECT_TRUE(entry()->hasFocus());
        EXPECT_EQ(entry()->text(), QString());
        EXPECT_EQ(label("Label5"), QStringLiteral("1 "));
        EXPECT_EQ(app.printer.jobs, 0);
    }
}

TEST_F(KasanWindowTest, FileWhoseTotalDisagreesShowsTheSumOfItsRowsAndSaysSo) {
    // The stored total of 999 differs from the rows' 100 + 200 + 300 = 600, so the window shows
    // 600. and warns; the next row continues from 600, giving 601.
    app.fileDialogs.openAnswer = writeFile("SUM.KSN", "3,999,1\r\n100\r\n200\r\n300\r\n").string();
    click("Toolbar1Button1");
    EXPECT_EQ(label("Label2"), QStringLiteral("600. "));
    EXPECT_EQ(messages(),
              std::vector<std::string>{"ファイルの合計 999. が各行の合計 600. と合わないため、"
                                       "各行の合計を表示します！"});
    enter("1");
    EXPECT_EQ(label("Label2"), QStringLiteral("601. "));
    click("Command2"); // lets the added row go, so the next file opens without a question

    app.messages.shown.clear();
    // 0.1 + 0.2 in doubles is not exactly 0.3, yet it shows as 0.3, and the total is compared as
    // it shows, so no warning appears.
    app.fileDialogs.openAnswer = writeFile("OK.KSN", "2,0.3,1\r\n0.1\r\n0.2\r\n").string();
    click("Toolbar1Button1");
    EXPECT_TRUE(messages().empty()) << "a total that shows as the sum agrees";
    EXPECT_EQ(label("Label2"), QStringLiteral("0.3 "));
}

TEST_F(KasanWindowTest, RowsCarryTheChosenTaxClassAndItsMark) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Rows take the class checked when they are entered: 1000 at 10 %, 500 and 300 at 8 % after
    // F3, and 200 under TaxClass0; an 8 % row shows ※ and a TaxClass0 row shows 非.
    EXPECT_TRUE(find<QAbstractButton>("TaxClass10")->isChecked()) << "10 % by default";
    EXPECT_EQ(find<QAbstractButton>("TaxClass8")->text(), QStringLiteral("8% ※ F3"));
    enter("1000");
    QTest::keyClick(entry(), Qt::Key_F3);
    EXPECT_TRUE(find<QAbstractButton>("TaxClass8")->isChecked());
    enter("500");
    enter("300");
    click("TaxClass0");
    enter("200");
    EXPECT_EQ(cell(1, 1), QStringLiteral("1,000. ")) << "a 10 % row looks as always";
    EXPECT_EQ(cell(2, 1), QStringLiteral("※ 500. "));
    EXPECT_EQ(cell(4, 1), QStringLiteral("非 200. "));

    // Ctrl+F2 from the entry box changes only the last row's class, to 10 %; the class for new
    // rows and the total 1000 + 500 + 300 + 200 = 2000 stay.
    QTest::keyClick(entry(), Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(cell(4, 1), QStringLiteral("200. ")) << "Ctrl+F2 makes the last row 10 %";
    EXPECT_TRUE(find<QAbstractButton>("TaxClass0")->isChecked()) << "the next rows' class stays";
    EXPECT_EQ(label("Label2"), QStringLiteral("2,000. ")) << "nothing else of the row changes";

    // From the grid, Ctrl+F4 applies to the current row, here row 1, and marks it 非.
    grid()->setFocus();
    grid()->setCurrentIndex(grid()->model()->index(0, 1));
    QTest::keyClick(grid(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(cell(1, 1), QStringLiteral("非 1,000. ")) << "the grid's current row";
}

TEST_F(KasanWindowTest, TallyPanelIsShownOnRequestRememberedCopiedAndPrinted) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The tally panel starts hidden; Ctrl+T shows it and widens the window.
    EXPECT_TRUE(find("TaxTally")->isHidden());
    const int narrow = window->width();
    enter("1000");
    QTest::keyClick(entry(), Qt::Key_F3);
    enter("500");
    enter("300");
    QTest::keyClick(entry(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_FALSE(find("TaxTally")->isHidden());
    EXPECT_GT(window->width(), narrow) << "the window grows by the panel";
    // With 1000 at 10 % and 800 at 8 %, the taxes are 100 and 64, so the 8 % row is 864 with tax
    // and the total row 1100 + 864 = 1964; the 対象外 row stays hidden while no row has that class.
    EXPECT_EQ(label("Tally0_2"), QStringLiteral("100."));
    EXPECT_EQ(label("Tally1_0"), QStringLiteral("8%"));
    EXPECT_EQ(label("Tally1_4"), QStringLiteral("864."));
    EXPECT_TRUE(find("Tally2_0")->isHidden()) << "no 対象外 rows";
    EXPECT_EQ(label("Tally3_4"), QStringLiteral("1,964."));
    // Showing the panel writes 1 and CR LF to ZEIBETU.DAT in the app folder, which is where a
    // later window finds the panel shown.
    EXPECT_EQ(readWholeFile(app.folder.path() / "ZEIBETU.DAT").bytes, "1\r\n");

    // A 5 at 8 % makes 805, whose tax of 64.4 becomes 65 under the third rounding choice;
    // activated is emitted by hand because setCurrentIndex alone does not emit it.
    enter("5");
    EXPECT_EQ(label("Tally1_1"), QStringLiteral("805.")) << "updated with every row";
    auto* rounding = find<QComboBox>("TaxRounding");
    rounding->setCurrentIndex(2);
    emit rounding->activated(2);
    EXPECT_EQ(label("Tally1_2"), QStringLiteral("65."));

    // The copied tally is one tab-separated line per class and a total line: 1000 + 805 = 1805,
    // 100 + 65 = 165, and 1100 + 870 = 1970.
    find<QAction>("CopyTaxTally")->trigger();
    EXPECT_EQ(app.clipboard.text,
              "10%\t1000\t100\t1000\t1100\n8%\t805\t65\t805\t870\n合計\t1805\t165\t1805\t1970\n");

    click("Toolbar1Button3");
    click("Command6");
    std::vector<std::string> printed;
    for (const PositionedText& text : app.printer.texts) {
        printed.push_back(text.text);
    }
    // The print ends with the tally's totals without tax and with tax.
    const std::vector<std::string> tail(printed.end() - 4, printed.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"税抜", "1,805.", "税込", "1,970."}));

    // A new window reads ZEIBETU.DAT and shows the panel again.
    deleteAllWindows();
    window = app.context.navigator.show("KASAN");
    EXPECT_FALSE(find("TaxTally")->isHidden()) << "remembered";
}

TEST_F(KasanWindowTest, HelpOpensTheManual) {
    // The manual is opened from the app folder through the documents port.
    click("Toolbar1Button4");
    EXPECT_EQ(app.documents.opened,
              std::vector<std::string>{(app.folder.path() / "ZIDURIRODE.pdf").string()});
}

TEST_F(KasanWindowTest, BackForgetsTheTapeAndShowsTheMainWindow) {
    // Saving sets fileFlag; Back then clears it and empties the value list.
    app.fileDialogs.saveAnswer = (app.folder.path() / "B.KSN").string();
    enter("5");
    click("Toolbar1Button2");
    ASSERT_TRUE(tapeMemory.fileFlag);
    QPointer<QWidget> tool = window;
    click("Command3");
    EXPECT_FALSE(tapeMemory.fileFlag);
    EXPECT_TRUE(tapeMemory.valueList.empty());
    // The window is deleted later, so the posted deferred deletes must run before the QPointer
    // turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tool.isNull());
    EXPECT_NE(shownWindow(QStringLiteral("VIZadivu")), nullptr);
}

// The ways out of the window, each as the user takes it; the close box through the close
// event the window manager sends.
class KasanLeaveTest : public KasanWindowTest {
  protected:
    enum class Way { Back, End, CloseBox };
    // True when the window went (or began to go) away.
    bool leave(Way way) {
        // The pointer turns null if the window deleted itself, and a window that only hid is no
        // longer visible; either counts as gone.
        QPointer<QWidget> tool = window;
        switch (way) {
        case Way::Back:
            click("Command3");
            break;
        case Way::End:
            click("Command1");
            break;
        case Way::CloseBox: {
            // Sending the event only asks the window; unlike QWidget::close, it does not hide an
            // accepted window, so the hide is done here.
            QCloseEvent close;
            QApplication::sendEvent(window, &close);
            if (close.isAccepted()) {
                window->hide();
            }
            break;
        }
        }
        return tool.isNull() || !tool->isVisible();
    }
    // Counts only the save question, so warnings from failed saves add nothing.
    std::size_t questions() const {
        std::size_t asked = 0;
        for (const FakeMessages::Shown& shown : app.messages.shown) {
            asked += shown.text == "保存しますか？" ? 1 : 0;
        }
        return asked;
    }
    // Each round gets a fresh window and no shown messages, while tapeMemory carries over.
    void reopen() {
        deleteAllWindows();
        app.messages.shown.clear();
        window = app.context.navigator.show("KASAN");
    }
};

TEST_F(KasanLeaveTest, UnsavedRowsAreNeverDiscardedWithoutTheQuestion) {
    for (const Way way : {Way::Back, Way::End, Way::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(way));
        reopen();
        enter("5");
        // キャンセル keeps the window and the row; はい with a cancelled or failed save also keeps it; はい
        // with a working save leaves and writes the one row of 5; いいえ leaves without saving.
        app.messages.threeWayAnswer = MessageAnswer::Cancel;
        EXPECT_FALSE(leave(way));
        EXPECT_EQ(questions(), 1u);
        EXPECT_EQ(label("Label5"), QStringLiteral("1 "));

        app.fileDialogs.saveAnswer.reset();
        app.messages.threeWayAnswer = MessageAnswer::Yes;
        EXPECT_FALSE(leave(way)) << "a cancelled save dialog stays";
        app.fileDialogs.saveAnswer = (app.folder.path() / "missing" / "X.KSN").string();
        EXPECT_FALSE(leave(way)) << "a failed save stays";

        app.fileDialogs.saveAnswer = (app.folder.path() / "LEAVE.KSN").string();
        EXPECT_TRUE(leave(way));
        EXPECT_EQ(readWholeFile(app.folder.path() / "LEAVE.KSN").bytes, "1,5,1\r\n5\r\n");

        reopen();
        enter("6");
        app.messages.threeWayAnswer = MessageAnswer::No;
        EXPECT_TRUE(leave(way)) << "いいえ discards";
        EXPECT_EQ(questions(), 1u);
    }
}

TEST_F(KasanLeaveTest, SavedOpenedClearedOrEmptyTapesGoWithoutAQuestion) {
    // With Cancel as the answer, any question would keep the window, so each way out here must
    // skip it.
    app.messages.threeWayAnswer = MessageAnswer::Cancel;
    EXPECT_TRUE(leave(Way::CloseBox)) << "empty";
    reopen();
    enter("5");
    click("Command2");
    EXPECT_TRUE(leave(Way::CloseBox)) << "after クリア **";
    reopen();
    enter("5");
    app.fileDialogs.saveAnswer = (app.folder.path() / "S.KSN").string();
    click("Toolbar1Button2");
    EXPECT_TRUE(leave(Way::CloseBox)) << "just saved";
    reopen();
    app.fileDialogs.openAnswer = (app.folder.path() / "S.KSN").string();
    click("Toolbar1Button1");
    // The reopened window has no rows, so opening S.KSN asks nothing, and the one saved row comes
    // back.
    ASSERT_EQ(label("Label5"), QStringLiteral("1 ")) << "an empty tape opens without asking";
    EXPECT_TRUE(leave(Way::Back)) << "just opened";
    EXPECT_EQ(questions(), 0u);
}

// An opened file replaces the tape, so unsaved rows get the question first; the open dialog
// comes only once the rows are saved or let go.
TEST_F(KasanLeaveTest, OpeningAFileOverUnsavedRowsAsksFirst) {
    const std::filesystem::path opened = writeFile("O.KSN", "1,9,1\r\n9\r\n");
    const std::filesystem::path saved = app.folder.path() / "SAVED.KSN";
    struct Case {
        const char* name;
        MessageAnswer answer;
        std::optional<std::filesystem::path> saveTo;
        bool opens;
    };
    // Each case starts from rows 5 and 6; an open replaces them with the file's single row of 9,
    // so Label5 and row 1 tell whether the open happened.
    const Case cases[] = {
        {"はい saves, then opens", MessageAnswer::Yes, saved, true},
        {"はい, save dialog cancelled", MessageAnswer::Yes, std::nullopt, false},
        {"はい, save failed", MessageAnswer::Yes, app.folder.path() / "missing" / "X.KSN", false},
        {"いいえ lets the rows go", MessageAnswer::No, std::nullopt, true},
        {"キャンセル does nothing", MessageAnswer::Cancel, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        enter("5");
        enter("6");
        app.fileDialogs.requests.clear();
        app.messages.threeWayAnswer = c.answer;
        app.fileDialogs.saveAnswer =
            c.saveTo ? std::optional<std::string>(c.saveTo->string()) : std::nullopt;
        app.fileDialogs.openAnswer = opened.string();

        click("Toolbar1Button1");
        EXPECT_EQ(questions(), 1u);
        // The open dialog counts as shown only if the last request carries its title, since the はい
        // cases first ask for a save dialog.
        const bool openDialogShown = !app.fileDialogs.requests.empty() &&
                                     app.fileDialogs.requests.back().title == "ﾌｧｲﾙを開く";
        EXPECT_EQ(openDialogShown, c.opens);
        EXPECT_EQ(label("Label5"), c.opens ? QStringLiteral("1 ") : QStringLiteral("2 "));
        EXPECT_EQ(cell(1, 1), c.opens ? QStringLiteral("9. ") : QStringLiteral("5. "));
    }
    // Only the first case saves: 2 rows totalling 5 + 6 = 11.
    EXPECT_EQ(readWholeFile(saved).bytes, "2,11,1\r\n5\r\n6\r\n");
}

TEST_F(KasanWindowTest, ValueListOutlivesTheWindowOnceAFileWasUsed) {
    enter("5");
    enter("6");
    app.fileDialogs.saveAnswer = (app.folder.path() / "K.KSN").string();
    click("Toolbar1Button2");
    // close lets the window be deleted later; once the posted deletes run, the navigator builds a
    // new window over the same tapeMemory.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = app.context.navigator.show("KASAN");
    // Because a file was saved, the value list keeps row 2's 6, while the new window starts with
    // no count or total.
    EXPECT_DOUBLE_EQ(tapeMemory.valueList[2], 6);
    EXPECT_EQ(cell(1, 1), QString()) << "count and total belong to the closed window";
    EXPECT_EQ(label("Label5"), QString());
}

TEST_F(KasanWindowTest, KeepsItsSizeAndItsPanelsCoverCleanly) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The size is taken before any entry or panel, so that neither can be seen to resize the
    // window.
    const QSize size = window->size();
    expectTidyLayout(window, "open");
    enter("1234567");
    enter("-89");
    click("Command2");
    EXPECT_EQ(window->size(), size) << "after figures and a total";
    click("Command4");
    // Both panels may cover what lies under them, and no control is parked.
    const LayoutAllowances panels{{"Picture1", "Picture2"}, {}};
    const QWidget* notes = find("Picture1");
    ASSERT_TRUE(notes->isVisible());
    expectTidyLayout(window, "notes", panels);
    // Nothing beside the notes shows through: they cover every control below the tool bar.
    for (const char* covered : {"Command1", "Command2", "Command3", "Command4", "Frame2", "G"}) {
        const QWidget* control = find(covered);
        EXPECT_TRUE(notes->geometry().contains(
            QRect(control->mapTo(notes->parentWidget(), QPoint(0, 0)), control->size())))
            << covered;
    }
    const auto* text = notes->findChild<QLabel*>("Label3");
    // The notes label must be tall enough for its text at its width, so no line is cut.
    EXPECT_LE(text->heightForWidth(text->width()), text->height());
    click("Command5");
    find<QAbstractButton>("Toolbar1Button3")->click();
    ASSERT_TRUE(find("Picture2")->isVisible());
    // Opening the print panel must leave Command7 focused with its focus frame drawn, as after
    // Tab.
    EXPECT_TRUE(focusFrameShows(find("Command7")));
    expectTidyLayout(window, "print panel", panels);
    EXPECT_EQ(window->size(), size);
}

TEST_F(KasanWindowTest, PastedColumnIsOfferedAsRowsAndUnreadableLinesAreNamed) {
    enter("5");
    app.clipboard.text = "1,280\r\n¥3,480\r\n合計\r\n交通費\t▲250\r\nx\t1\t2\r\n";
    QTest::keyClick(entry(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(app.messages.shown.size(), 2u);
    EXPECT_EQ(app.messages.shown[0].text, "3 件を追加しますか？");
    EXPECT_EQ(app.messages.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(app.messages.shown[1].text, "3 行目: 読み取れません\n5 行目: 読み取れません");
    EXPECT_EQ(app.messages.shown[1].icon, MessageIcon::Warning);
    EXPECT_EQ(cell(1, 1), QStringLiteral("5. "));
    EXPECT_EQ(cell(2, 1), QStringLiteral("1,280. "));
    EXPECT_EQ(cell(4, 1), QStringLiteral("-250. "));
    EXPECT_EQ(label("Label2"), QStringLiteral("4,515. "));
    EXPECT_EQ(label("Label5"), QStringLiteral("4 "));

    app.messages.shown.clear();
    // With the question declined, only the question shows: no row is added and the list of
    // unreadable lines is left out.
    app.messages.answer = false;
    // Shift+Insert pastes as Ctrl+V does.
    QTest::keyClick(entry(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(app.messages.shown.size(), 1u) << "declined rows leave no list behind";
    EXPECT_EQ(label("Label5"), QStringLiteral("4 "));
    EXPECT_EQ(cell(5, 1), QString());
}

TEST_F(KasanWindowTest, PastedRowsFillTheTapeAndNameWhatDidNotFit) {
    std::string column;
    // 998 rows of 1 leave the view starting at 998 − 9 = 989.
    for (int row = 1; row <= 998; ++row) {
        column += "1\n";
    }
    app.clipboard.text = column;
    find<QAction>("PasteRows")->trigger();
    EXPECT_EQ(label("Label5"), QStringLiteral("998 "));
    EXPECT_EQ(firstVisibleRow(), 989);

    app.messages.shown.clear();
    // Only 2 of the 4 rows fit, giving 998 + 2 = 1000 rows and a total of 998 + 10 + 20 = 1028;
    // the second message names the 2 left out.
    app.clipboard.text = "10\n20\n30\n40\n";
    find<QAction>("PasteRows")->trigger();
    EXPECT_EQ(label("Label5"), QStringLiteral("1000 "));
    EXPECT_EQ(label("Label2"), QStringLiteral("1,028. "));
    ASSERT_EQ(app.messages.shown.size(), 2u);
    EXPECT_EQ(app.messages.shown[1].text, "2 件は入りきらないため追加しませんでした！");
}

TEST_F(KasanWindowTest, OneLinePastedIsTypedIntoTheEntryBox) {
    // A single line goes into the entry box instead of onto the tape: separators, a label before a
    // tab, 円 and blank lines are dropped, ▲ becomes a minus, and an expression stays as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"1,280\r\n", "1280"},
        {"交通費\t▲1,280", "-1280"},
        {"100*3", "100*3"},
        {"\n12円\n\n", "12"},
    };
    for (const auto& [clipboard, typed] : cases) {
        entry()->clear();
        app.clipboard.text = clipboard;
        QTest::keyClick(entry(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(entry()->text().toStdString(), typed);
    }
    // One line asks no question; Enter then adds the last text pasted, 12.
    EXPECT_TRUE(app.messages.shown.empty());
    QTest::keyClick(entry(), Qt::Key_Return);
    EXPECT_EQ(label("Label2"), QStringLiteral("12. "));
}

TEST_F(KasanWindowTest, CopyAndExportGiveTheTapeToSpreadsheets) {
    enter("1000");
    enter("250.5");
    enter("-10*2");
    find<QAction>("CopyTape")->trigger();
    // Each copied row is its number, its amount and the running total, tab-separated: 1000, then
    // 1000 + 250.5 = 1250.5, then 1250.5 − 20 = 1230.5; the last line holds the total and the
    // count.
    EXPECT_EQ(app.clipboard.text,
              "1\t1000\t1000\n2\t250.5\t1250.5\n3\t-20\t1230.5\n合計\t1230.5\t3件\n");

    // The answer has no extension, yet the file written is tape.csv; it starts with a UTF-8 byte
    // order mark and gives each row's tax rate.
    app.fileDialogs.saveAnswer = (app.folder.path() / "tape").string();
    find<QAction>("ExportCsv")->trigger();
    EXPECT_EQ(app.fileDialogs.requests.back().title, "CSV形式で保存");
    EXPECT_EQ(app.fileDialogs.requests.back().filter, "CSVﾌｧｲﾙ (*.csv)|*.csv");
    EXPECT_EQ(readWholeFile(app.folder.path() / "tape.csv").bytes,
              "\xEF\xBB\xBFNo,金額,累計,税率\r\n1,1000,1000,10%\r\n2,250.5,1250.5,10%\r\n"
              "3,-20,1230.5,10%\r\n"
              "合計,1230.5,3件\r\n");
    // Exporting leaves fileFlag unset, so the value list is not kept for a later window.
    EXPECT_FALSE(tapeMemory.fileFlag) << "an export is no tape file";
    EXPECT_TRUE(app.messages.shown.empty());

    app.fileDialogs.saveAnswer = (app.folder.path() / "missing" / "x.csv").string();
    find<QAction>("ExportCsv")->trigger();
    EXPECT_EQ(messages(), std::vector<std::string>{"保存できませんでした！"});
}

} // namespace
} // namespace vizadivu
