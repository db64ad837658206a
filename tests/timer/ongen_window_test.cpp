/*
 * Drives the sound-source window through its Qt widgets, found by object name. G1 is the grid of
 * entries, Text1 and Text2 are the number and name edit boxes, Label1 to Label3 show the chosen
 * number, name and file, and Command1 to Command5 are the buttons. The fixture loads the sound
 * table from the app folder, opens the window and waits until it is active, so that
 * QApplication::focusWidget reports the window's focus. Sound, messages and file dialogs are fakes
 * on app, so their logs show what each action requested.
 */
#include "support/layout_checks.h"
#include "timer/ongen_window.h"
#include "timer/timer_window_kit.h"
#include "timer_window_test_base.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace vizadivu {
namespace {

class OngenWindowTest : public TimerWindowTest {
  protected:
    OngenWindowTest() {
        useWindow<ONGEN>("ONGEN");
        timer.soundTable.load(app.folder.path(), app.clock);
        open("ONGEN");
        window->activateWindow();
        // Focus checks in every test depend on the window being active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // A cell with no item reads as an empty string.
    QString grid(int row, int column) const {
        const QTableWidgetItem* item = find<QTableWidget>("G1")->item(row, column);
        return item ? item->text() : QString();
    }
    QString label(const char* name) const { return find<QLabel>(name)->text(); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    void typeInto(QWidget* box, const QString& text) {
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Japanese text arrives from the input method as committed text.
    void commitInto(QWidget* box, const QString& text) {
        // Sending the event straight to the box puts committed text in without any key events, as
        // an input method does.
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

// Row 0 holds the headers. Column 0 shows each row number with a trailing blank and column 1 the
// bare number. Row 3 comes from the table in the app folder, and row 10 has no file.
TEST_F(OngenWindowTest, OpensWithTheTableAndTheNumberBox) {
    EXPECT_EQ(grid(0, 0), "NO");
    EXPECT_EQ(grid(0, 3), "ﾌｧｲﾙ名");
    EXPECT_EQ(grid(1, 0), "1 ");
    EXPECT_EQ(grid(3, 2), "時間");
    EXPECT_EQ(grid(3, 3), "時間ですよ.WAV");
    EXPECT_EQ(grid(10, 1), "10");
    EXPECT_EQ(grid(10, 3), "");
    EXPECT_EQ(focused(), find<QLineEdit>("Text1"));
    EXPECT_TRUE(find<QLineEdit>("Text1")->isVisible());
}

// Number 3.5 is shown as " 3.5", hides Text1 and moves focus to Text2. The committed name moves
// focus to Command2. Command3 chooses no source, and Enter on Command1 saves. The half number
// lands in row 4, the save beeps once, and a fresh load of the file shows entry 4 with an empty
// file.
TEST_F(OngenWindowTest, TypingAnEntryAndSavingIt) {
    typeInto(find<QLineEdit>("Text1"), "3.5");
    EXPECT_EQ(label("Label1"), " 3.5");
    EXPECT_FALSE(find<QLineEdit>("Text1")->isVisible());
    ASSERT_EQ(focused(), find<QLineEdit>("Text2"));

    commitInto(focused(), "ﾁｬｲﾑ");
    EXPECT_EQ(label("Label2"), "ﾁｬｲﾑ");
    ASSERT_EQ(focused(), find<QPushButton>("Command2"));

    QTest::mouseClick(find<QPushButton>("Command3"), Qt::LeftButton);
    EXPECT_EQ(label("Label3"), "音源なし  BEEP音のみ");
    ASSERT_EQ(focused(), find<QPushButton>("Command1"));
    QTest::keyClick(focused(), Qt::Key_Return);
    // The wait lets the visible press finish before the save's results are checked.
    QTest::qWait(300); // Enter presses the focused button with a short visible press

    EXPECT_EQ(grid(4, 2), "ﾁｬｲﾑ");
    EXPECT_EQ(grid(4, 3), "");
    EXPECT_EQ(grid(4, 0), "4 ");
    EXPECT_EQ(focused(), find<QPushButton>("Command4"));
    EXPECT_EQ(app.sound.requests, std::vector<std::string>{"beep"});
    SoundTable reread;
    ASSERT_TRUE(reread.load(app.folder.path(), app.clock).ok);
    EXPECT_EQ(reread.entry(4), (SoundEntry{4, "ﾁｬｲﾑ", ""}));
}

// A refused number shows one message, then keeps focus, the open box and the typed text.
TEST_F(OngenWindowTest, OutOfRangeNumberKeepsTheBoxOpen) {
    auto* text1 = find<QLineEdit>("Text1");
    typeInto(text1, "11");
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].text, "ＮＯは、１～１０の間です！");
    EXPECT_EQ(focused(), text1);
    EXPECT_TRUE(text1->isVisible());
    EXPECT_EQ(text1->text(), "11");
}

// Clicking Label4 brings focus back to Text1, which shows the chosen number as " 7". The first key
// replaces that text rather than appending to it. Down and Up move between the two boxes, and
// Text1 hides once focus leaves it.
TEST_F(OngenWindowTest, FreshBoxIsReplacedByTypingAndArrowsMoveBetweenBoxes) {
    typeInto(find<QLineEdit>("Text1"), "7");
    QTest::mouseClick(find<QLabel>("Label4"), Qt::LeftButton);
    auto* text1 = find<QLineEdit>("Text1");
    ASSERT_EQ(focused(), text1);
    EXPECT_EQ(text1->text(), " 7");
    QTest::keyClicks(text1, "2");
    EXPECT_EQ(text1->text(), "2");

    QTest::keyClick(text1, Qt::Key_Down);
    ASSERT_EQ(focused(), find<QLineEdit>("Text2"));
    EXPECT_FALSE(text1->isVisible());
    QTest::keyClick(focused(), Qt::Key_Up);
    EXPECT_EQ(focused(), text1);
}

// Only the file's name, without its folder, is shown, and focus moves on to Command1.
TEST_F(OngenWindowTest, ChoosingAFileShowsItsName) {
    typeInto(find<QLineEdit>("Text1"), "1");
    app.fileDialogs.openAnswer = "/home/user/sounds/chime.wav";
    QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_EQ(label("Label3"), "chime.wav");
    EXPECT_EQ(focused(), find<QPushButton>("Command1"));
}

TEST_F(OngenWindowTest, BackReturnsToTheNoticeAlarms) {
    QTest::mouseClick(find<QPushButton>("Command5"), Qt::LeftButton);
    // Going back leaves TM1 as the only visible window.
    EXPECT_EQ(visibleWindows(), std::vector<std::string>{"TM1"});
}

// The edit boxes are allowed to overlap their labels. Every other widget must lay out tidily both
// when the window opens and after an entry is chosen, and the window's size must not change.
TEST_F(OngenWindowTest, LongSoundNamesShowWholeAndTheWindowKeepsItsSize) {
    const QSize size = window->size();
    // The edit boxes open over the labels they edit.
    const LayoutAllowances boxes{{"Text1", "Text2"}, {}};
    expectTidyLayout(window, "open", boxes);
    const auto* table = find<QTableWidget>("G1");
    // Column 2 must be wide enough for the longest sound name at full width.
    EXPECT_GE(table->columnWidth(2), fullWidthTextWidth(table, kLongestSoundName));
    typeInto(focused(), QStringLiteral("3"));
    EXPECT_EQ(window->size(), size);
    expectTidyLayout(window, "entry chosen", boxes);
}

} // namespace
} // namespace vizadivu
