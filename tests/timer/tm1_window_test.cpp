/*
 * Drives the TM1 alarm window through TimerWindowFixture: each test types into time boxes, presses
 * keys, clicks buttons and labels and triggers menu actions, then checks labels, focus, running
 * timers, recorded sound requests and shown messages. Time moves only where a test calls
 * app.clock.advance or set, and a due alarm is noticed only when its check timer is then fired by
 * name, so the order advance-then-fire matters. The pattern in these tests pairs time box TextN
 * with check timer Timer(2N-1) and ring timer Timer(2N) for the first five rows, e.g. Text3 with
 * Timer5 and Timer6. The two derived fixtures write ONGENDATA.DAT in beforeOpening, so the window
 * opens on a malformed or a long sound table.
 */
#include "common/atomic_file.h"
#include "support/layout_checks.h"
#include "timer/timer_window_fixture.h"
#include "timer/timer_window_kit.h"
#include "timer/tm1_window.h"

#include <QFrame>

namespace vizadivu {
namespace {

// Adds helpers for arming an alarm, reading a shape's colour and ringing an alarm in 100 ms steps.
class TM1Test : public TimerWindowFixture<TM1> {
  protected:
    // Types a time into alarm k's time box (by object name) and presses Enter.
    void setAlarm(const char* timeBox, const QString& time) {
        // The focus comes first, as for a user; on a box whose alarm is armed, gaining the focus
        // disarms it unless the return flag is set (see the Enter tests below).
        box(timeBox)->setFocus();
        typeInto(timeBox, time);
        key(timeBox, Qt::Key_Return);
    }
    // A shape's colour is read from its accessible name, e.g. "赤" or "白", not from its pixels.
    QString colour(const char* shape) const { return label(shape)->accessibleName(); }
    // Each 100 ms step advances the clock and then fires the check timer before the ring timer; ms
    // is rounded up to whole steps, so ms = 150 runs t = 0 and 100, that is 200 ms.
    void ringFor(int ms, const char* checkTimer, const char* ringTimer) {
        for (int t = 0; t < ms; t += 100) {
            app.clock.advance(100);
            fire(checkTimer);
            fire(ringTimer);
        }
    }
};

// The clock starts at 13:00:00, which Label1 shows; M213 is the duration checked by default and
// Label31 reads "１分間", and the sound table file is present in the folder once the window is open.
TEST_F(TM1Test, OpensWithItsCaptionsSoundNamesAndFocusOnTheFirstTimeBox) {
    EXPECT_EQ(window->windowTitle(), "お知らせアラーム");
    EXPECT_EQ(focused(), "Text1");
    EXPECT_EQ(text("Label10"), "１");
    EXPECT_EQ(text("Label15"), "10");
    EXPECT_EQ(text("Label34"), "RING1");
    EXPECT_EQ(text("Label20"), "時間");
    EXPECT_EQ(text("Label38"), "BP");
    EXPECT_EQ(text("Label31"), "１分間");
    EXPECT_EQ(text("Label1"), "13:00:00");
    EXPECT_TRUE(find<QAction>("M213")->isChecked());
    EXPECT_FALSE(find<QFrame>("Picture1")->isVisible());
    EXPECT_TRUE(button("Command25")->isVisible());
    EXPECT_FALSE(button("Command26")->isVisible());
    EXPECT_TRUE(std::filesystem::exists(app.folder.path() / "ONGENDATA.DAT"));
}

// "13.08.20" is shown as " 13:08:20", with a leading space; arming empties the box and moves the
// focus to the row's memo Text6.
TEST_F(TM1Test, EnterArmsTheAlarmAndMovesThroughTimeAndMemoBoxes) {
    typeInto("Text1", "13.08.20");
    key("Text1", Qt::Key_Return);
    EXPECT_EQ(text("Label2"), " 13:08:20");
    EXPECT_EQ(box("Text1")->text(), "");
    EXPECT_EQ(focused(), "Text6");
    EXPECT_TRUE(running("Timer1"));

    box("Text6")->insert("会議");
    key("Text6", Qt::Key_Return);
    EXPECT_EQ(focused(), "Text2");
    key("Text2", Qt::Key_Up);
    EXPECT_EQ(focused(), "Text1");
    EXPECT_EQ(text("Label2"), "") << "focus on an armed alarm's time box disarms it";
    EXPECT_FALSE(running("Timer1"));

    // Up on the first box stays put, and Down walks the rows in the order below, where Text15
    // comes last, not between Text5 and Text16.
    key("Text1", Qt::Key_Up);
    EXPECT_EQ(focused(), "Text1");
    const char* const order[] = {"Text2",  "Text3",  "Text4",  "Text5",  "Text16",
                                 "Text17", "Text18", "Text19", "Text20", "Text15"};
    for (const char* next : order) {
        key(focused().toLatin1().constData(), Qt::Key_Down);
        EXPECT_EQ(focused(), next);
    }
    // Enter on the last box goes to Command14; Left from it goes back to Text20.
    key("Text15", Qt::Key_Return);
    EXPECT_EQ(focused(), "Command14");
    key("Text15", Qt::Key_Left);
    EXPECT_EQ(focused(), "Text20");
}

// After arming, the focus is on memo Text7; Command25 sets the return flag (see LargeClockPanel),
// so the next focus on Text2 leaves the alarm armed and Timer3 keeps running.
TEST_F(TM1Test, EnterOnAnArmedAlarmsEmptyBoxMovesToTheMemo) {
    setAlarm("Text2", "14");
    EXPECT_EQ(text("Label3"), " 14:00:00");
    EXPECT_EQ(focused(), "Text7");
    // The return flag keeps the alarm when its box gains the focus once.
    click("Command25");
    box("Text2")->setFocus();
    EXPECT_EQ(text("Label3"), " 14:00:00");
    key("Text2", Qt::Key_Return);
    EXPECT_EQ(focused(), "Text7");
    EXPECT_TRUE(running("Timer3"));
}

// Enter in memo Text6 moves to Text2, and because alarm 2 is armed, that focus disarms it and
// stops Timer3.
TEST_F(TM1Test, EnterInAMemoMovesOnAndDisarmsTheNextAlarm) {
    setAlarm("Text2", "14");
    box("Text6")->setFocus();
    key("Text6", Qt::Key_Return);
    EXPECT_EQ(focused(), "Text2");
    EXPECT_EQ(text("Label3"), "");
    EXPECT_FALSE(running("Timer3"));
}

// Alarm 3 is due 1 s after 13:00:00; firing Timer5 makes it ring and locks Text3, so Down from
// Text2 lands on Text4 and Up from Text4 on Text2.
TEST_F(TM1Test, ArrowKeysPassOverTheLockedBoxOfARingingAlarm) {
    setAlarm("Text3", "13.00.01");
    app.clock.advance(1000);
    fire("Timer5");
    box("Text2")->setFocus();
    key("Text2", Qt::Key_Down);
    EXPECT_EQ(focused(), "Text4");
    key("Text4", Qt::Key_Up);
    EXPECT_EQ(focused(), "Text2");
    key("Text7", Qt::Key_Return);
    EXPECT_EQ(focused(), "Text8") << "the memo of the ringing alarm, not its locked time box";
}

// An empty entry only beeps. "13" means 13:00:00, no later than the clock's 13:00:00, so it is
// refused as already passed, the box is emptied and the focus stays; "25.00" is refused as no
// valid time.
TEST_F(TM1Test, RefusedEntriesGiveTheirMessageOrBeep) {
    key("Text1", Qt::Key_Return);
    EXPECT_EQ(app.sound.requests, std::vector<std::string>{"beep"});
    EXPECT_TRUE(app.messages.shown.empty());

    typeInto("Text1", "13");
    key("Text1", Qt::Key_Return);
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].title, "CHECK");
    EXPECT_EQ(app.messages.shown[0].text, "時間既に経過しています！");
    EXPECT_EQ(app.messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(box("Text1")->text(), "");
    EXPECT_EQ(text("Label2"), "");
    EXPECT_EQ(focused(), "Text1");

    typeInto("Text1", "25.00");
    key("Text1", Qt::Key_Return);
    ASSERT_EQ(app.messages.shown.size(), 2u);
    EXPECT_EQ(app.messages.shown[1].title, "CHECK");
    EXPECT_TRUE(QString::fromStdString(app.messages.shown[1].text).endsWith("！"));
    EXPECT_EQ(text("Label2"), "");
    EXPECT_FALSE(running("Timer1"));
}

// M211 sets a 10 s ring. The due alarm restores the minimized window, disables its box and puts
// the focus on Command1. After 200 ms and 100 ms of ringing the shape has changed colour; after
// the full duration both timers stop, the shape stays red, the time stays shown and memo Text6
// turns light green.
TEST_F(TM1Test, ADueAlarmRingsBlinksAndStopsAfterItsDuration) {
    trigger("M211"); // 10 seconds
    EXPECT_EQ(text("Label31"), "10秒間");
    setAlarm("Text1", "13.00.02");
    window->showMinimized();
    app.clock.advance(2000);
    ASSERT_TRUE(fire("Timer1"));
    EXPECT_FALSE(window->isMinimized());
    EXPECT_FALSE(box("Text1")->isEnabled());
    EXPECT_EQ(focused(), "Command1");
    EXPECT_TRUE(focusFrameShows(button("Command1"))) << "the ringing alarm's 停止";
    EXPECT_TRUE(running("Timer2"));

    ringFor(200, "Timer1", "Timer2");
    const QString first = colour("Shape1");
    ringFor(100, "Timer1", "Timer2");
    EXPECT_NE(colour("Shape1"), first) << "the indicator blinks";
    EXPECT_EQ(app.sound.requests.back(), (app.folder.path() / "RING1.WAV").string());

    ringFor(10'000, "Timer1", "Timer2");
    EXPECT_FALSE(running("Timer2"));
    EXPECT_FALSE(running("Timer1"));
    EXPECT_EQ(colour("Shape1"), "赤");
    EXPECT_EQ(text("Label2"), " 13:00:02");
    EXPECT_FALSE(box("Text1")->isEnabled());
    EXPECT_TRUE(box("Text6")->styleSheet().contains("rgb(128, 255, 128)"));
}

// Alarms 3 and 20 both ring. Command3 stops only alarm 3, leaving it red and locked; Command8 then
// clears it to white, empties its memo and returns the focus to Text3. Command11 clears every
// alarm, armed or ringing, and the focus goes back to Text1.
TEST_F(TM1Test, StopClearAndAllClearFollowTheStateTable) {
    setAlarm("Text3", "13.00.01");
    setAlarm("Text20", "13.00.01");
    typeInto("Text8", "memo");
    app.clock.advance(1000);
    fire("Timer5");
    fire("Timer19");
    EXPECT_TRUE(running("Timer6"));
    EXPECT_TRUE(running("Timer20"));

    click("Command3");
    EXPECT_FALSE(running("Timer6"));
    EXPECT_EQ(colour("Shape3"), "赤");
    EXPECT_EQ(text("Label4"), " 13:00:01");
    EXPECT_FALSE(box("Text3")->isEnabled());
    EXPECT_TRUE(running("Timer20")) << "the other alarm goes on ringing";

    click("Command8");
    EXPECT_EQ(colour("Shape3"), "白");
    EXPECT_EQ(text("Label4"), "");
    EXPECT_EQ(box("Text8")->text(), "");
    EXPECT_TRUE(box("Text3")->isEnabled());
    EXPECT_EQ(focused(), "Text3");

    setAlarm("Text5", "14");
    click("Command11");
    for (const char* target : {"Label2", "Label4", "Label6", "Label25"}) {
        EXPECT_EQ(text(target), "") << target;
    }
    EXPECT_FALSE(running("Timer20"));
    EXPECT_FALSE(running("Timer9"));
    EXPECT_TRUE(box("Text20")->isEnabled());
    EXPECT_EQ(colour("Shape10"), "白");
    EXPECT_EQ(focused(), "Text1");
}

// Clicking Label37 plays its sample, here a beep, and moves the focus to Text19; clicking the time
// label of alarm 2 after it rang clears it, stops Timer4 and unlocks Text2.
TEST_F(TM1Test, LabelClicksPlayTheSampleAndClearARungAlarm) {
    clickLabel("Label37");
    EXPECT_EQ(app.sound.requests, std::vector<std::string>{"beep"});
    EXPECT_EQ(focused(), "Text19");

    setAlarm("Text2", "13.00.01");
    app.clock.advance(1000);
    fire("Timer3");
    clickLabel("Label3");
    EXPECT_EQ(text("Label3"), "");
    EXPECT_FALSE(running("Timer4"));
    EXPECT_TRUE(box("Text2")->isEnabled());
    EXPECT_EQ(focused(), "Text2");
}

// M215 writes 300 s into the first field of TONESPAN.DAT and shows "５分間"; the second field stays
// 30, the field the TM2 window changes in its own tests.
TEST_F(TM1Test, DurationMenuWritesTheFileAndMovesTheCheck) {
    trigger("M215");
    EXPECT_EQ(*readWholeFile(app.folder.path() / "TONESPAN.DAT").bytes, "300,30,0,0\r\n");
    EXPECT_TRUE(find<QAction>("M215")->isChecked());
    EXPECT_FALSE(find<QAction>("M213")->isChecked());
    EXPECT_EQ(text("Label31"), "５分間");
}

// A folder in the file's place makes the save fail, so the message is shown and the check and
// caption stay on M213.
TEST_F(TM1Test, ADurationThatCannotBeSavedSaysSoAndKeepsTheStoredCheck) {
    putFolderInPlaceOf(app.folder.path() / "TONESPAN.DAT");
    trigger("M215");
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].text, "鳴動時間を保存できませんでした！");
    EXPECT_FALSE(find<QAction>("M215")->isChecked());
    EXPECT_TRUE(find<QAction>("M213")->isChecked());
    EXPECT_EQ(text("Label31"), "１分間");
}

// Command25 widens the window to over one and a half times its width, shows Picture1 and sets the
// return flag; the clock set to 2024/05/02 08:09:10 shows that date as 木曜日 once Timer21 fires, and
// Command26 restores the narrow width.
TEST_F(TM1Test, LargeClockPanelShowsTimeDateAndWeekday) {
    const int narrow = window->width();
    click("Command25");
    EXPECT_TRUE(find<QFrame>("Picture1")->isVisible());
    EXPECT_TRUE(button("Command26")->isVisible());
    EXPECT_FALSE(button("Command25")->isVisible());
    EXPECT_GT(window->width(), narrow * 3 / 2);
    EXPECT_TRUE(timer.returnFlag);
    EXPECT_EQ(label("Label40")->font().pointSize(), 90);
    EXPECT_EQ(label("Label41")->font().pointSize(), 36);
    app.clock.set({2024, 5, 2}, hms(8, 9, 10));
    fire("Timer21");
    EXPECT_EQ(text("Label40"), "08:09:10");
    EXPECT_EQ(text("Label41"), "2024/05/02");
    EXPECT_EQ(text("Label42"), "木曜日");
    click("Command26");
    EXPECT_FALSE(find<QFrame>("Picture1")->isVisible());
    EXPECT_EQ(window->width(), narrow);
}

// M31 starts the program vizadivu from the folder; with the start failing, the message begins with
// the refusal text. Command13 clears the return flag and hides the window.
TEST_F(TM1Test, ToolsMenuStartsTheProgramAgainAndMenuButtonGoesBack) {
    EXPECT_EQ(find<QAction>("M31")->text(), "VO電卓");
    trigger("M31");
    EXPECT_EQ(app.processes.started,
              std::vector<std::string>{(app.folder.path() / "vizadivu").string()});
    app.processes.succeeds = false;
    trigger("M31");
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_TRUE(app.messages.shown[0].text.starts_with("VO電卓を起動できませんでした！"));

    timer.returnFlag = true;
    click("Command13");
    EXPECT_FALSE(timer.returnFlag);
    EXPECT_FALSE(window->isVisible());
}

// Each path in the list must ask the question, and the default answer keeps the window, so the
// alarm stays armed; setting the clock to the alarm's time and ringing 200 ms shows the question
// also guards a ringing alarm, and answer = true lets the desktop's close go through.
TEST_F(TM1Test, LeavingWhileAnAlarmIsArmedOrRingingAsksFirst) {
    setAlarm("Text1", "13.08.20");
    expectEachLeavingAsks({"Command13", "M22", "Command12", "M11", kCloseBox},
                          "設定中のアラームは解除されます。よろしいですか？");
    EXPECT_EQ(text("Label2"), " 13:08:20") << "いいえ keeps the alarm";
    EXPECT_TRUE(running("Timer1"));

    app.clock.set({2024, 5, 1}, hms(13, 8, 20));
    ringFor(200, "Timer1", "Timer2");
    expectEachLeavingAsks({"Command13", kCloseBox},
                          "設定中のアラームは解除されます。よろしいですか？");
    EXPECT_TRUE(running("Timer2")) << "いいえ keeps it ringing";
    app.messages.answer = true;
    EXPECT_TRUE(closeAsTheDesktopDoes());
    EXPECT_FALSE(window->isVisible());
}

// An alarm stopped with Command1 after ringing counts neither as armed nor as ringing, so the
// window closes with no question.
TEST_F(TM1Test, ClosingWithOnlyAStoppedAlarmAsksNothing) {
    setAlarm("Text1", "13.00.01");
    ringFor(1000, "Timer1", "Timer2");
    click("Command1");
    EXPECT_EQ(colour("Shape1"), "赤");
    EXPECT_TRUE(closeAsTheDesktopDoes());
    EXPECT_TRUE(app.messages.shown.empty());
    EXPECT_FALSE(window->isVisible());
}

// The second row's first field is not a number and it has one field fewer than the first row.
class TM1UnreadableSoundsTest : public TM1Test {
  protected:
    void beforeOpening() override {
        writeFileAtomically(app.folder.path() / "ONGENDATA.DAT", "1,\"n1\",\"\"\r\nx,\"n2\"\r\n");
    }
};

// The unreadable table is renamed with an ".unreadable-" suffix, reported once, and the default
// names take over; alarm 2 then plays RING2.WAV, the sound of row 2.
TEST_F(TM1UnreadableSoundsTest, AreSetAsideReportedAndTheDefaultSoundsTakeOver) {
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_NE(app.messages.shown[0].text.find("ONGENDATA.DAT.unreadable-"), std::string::npos);
    EXPECT_TRUE(find<QAction>("M213")->isChecked());
    EXPECT_EQ(text("Label34"), "RING1");
    EXPECT_EQ(text("Label35"), "RING2");
    setAlarm("Text2", "13.00.01");
    app.clock.advance(1000);
    fire("Timer3");
    fire("Timer4");
    EXPECT_EQ(app.sound.requests,
              std::vector<std::string>{(app.folder.path() / "RING2.WAV").string()});
}

// Both sound-name labels fit the longest name in full-width type, and switching to the large clock
// and back keeps the window's height.
TEST_F(TM1Test, BothClockSizesKeepTheHeightAndRoomForLongSoundNames) {
    const int height = window->height();
    expectTidyLayout(window, "normal");
    for (const char* name : {"Label34", "Label38"}) {
        EXPECT_GE(label(name)->width(), fullWidthTextWidth(label(name), kLongestSoundName)) << name;
    }
    click("Command25");
    expectTidyLayout(window, "large clock");
    EXPECT_EQ(window->height(), height);
    click("Command26");
    EXPECT_EQ(window->height(), height);
}

// A memo, the buttons and the other rows keep a readable width whatever the sound names:
// a long name is cut short, and its tool tip tells it whole.
class TM1LongSoundNameTest : public TM1Test {
  protected:
    // Ten rows, one per alarm; only row 2 gets the long name, e.g. k = 2 gives 2,"…long name…",""
    // ending in CRLF, and the others name BP.
    static constexpr const char* kLongName = "とても長い音源の名前です（会議用チャイム）";
    void beforeOpening() override {
        std::string table;
        for (int k = 1; k <= 10; ++k) {
            table += std::to_string(k) + ",\"" + (k == 2 ? kLongName : "BP") + "\",\"\"\r\n";
        }
        writeFileAtomically(app.folder.path() / "ONGENDATA.DAT", table);
    }
};

// Label35, alarm 2's name, ends in an ellipsis with the whole name in its tool tip and accessible
// name, and keeps Label34's width; Label34's tool tip is the sample hint, not a name.
TEST_F(TM1LongSoundNameTest, IsCutShortAndTheRowsKeepReadableMemosAndButtons) {
    QLabel* name = label("Label35");
    EXPECT_NE(name->text(), kLongName);
    EXPECT_TRUE(name->text().endsWith(QChar(0x2026)));
    EXPECT_TRUE(name->toolTip().startsWith(kLongName));
    EXPECT_EQ(name->accessibleName(), kLongName);
    EXPECT_EQ(name->width(), label("Label34")->width());
    EXPECT_EQ(label("Label34")->toolTip(), "ｻﾝﾌﾟﾙ音が鳴ります");

    const QString memo = "会議室Bで定例ミーティング";
    for (const char* name : {"Text6", "Text7"}) {
        EXPECT_GE(box(name)->contentsRect().width(),
                  box(name)->fontMetrics().horizontalAdvance(memo))
            << name;
    }
    for (const char* name : {"Command2", "Command7", "Command24", "Command19"}) {
        EXPECT_GE(button(name)->width(),
                  button(name)->fontMetrics().horizontalAdvance(button(name)->text()))
            << name;
    }
    expectTidyLayout(window, "long sound name");

    // After Enter in a memo longer than its box, the cursor sits at 0 so the memo's start is what
    // shows.
    setAlarm("Text1", "13.30");
    box("Text6")->insert(memo + memo);
    key("Text6", Qt::Key_Return);
    EXPECT_EQ(box("Text6")->cursorPosition(), 0) << "a long memo shows its beginning";
}

} // namespace
} // namespace vizadivu
