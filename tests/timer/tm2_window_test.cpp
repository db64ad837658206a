/*
 * Drives the TM2 countdown window through TimerWindowFixture: startWith fills hours, minutes and
 * seconds and clicks Command1, Timer1 recomputes the remaining time from the fixture clock and
 * Timer2 rings and blinks once the target is reached. Tests set or advance app.clock and then fire
 * a timer by name, since the clock only moves when a test moves it. Option4 and Option5 switch
 * between the normal and the large display, and the layout tests compare control rectangles in
 * both. TONESPAN.DAT is the same file the TM1 window writes; TM2 changes its second field.
 */
#include "common/atomic_file.h"
#include "support/layout_checks.h"
#include "timer/timer_window_fixture.h"
#include "timer/tm2_window.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <map>

namespace vizadivu {
namespace {

// Adds startWith, which types the three parts and clicks Command1, and colour, which reads
// Shape1's accessible name.
class TM2Test : public TimerWindowFixture<TM2> {
  protected:
    void startWith(const QString& hours, const QString& minutes, const QString& seconds) {
        typeInto("Text1", hours);
        typeInto("Text2", minutes);
        typeInto("Text3", seconds);
        click("Command1");
    }
    QString colour() const { return label("Shape1")->accessibleName(); }
};

// At the 2024/05/01 13:00:00 clock the window opens with Option1 and Option4 checked, the picture
// hidden and a 30 s ring under M114.
TEST_F(TM2Test, OpensWithRingNormalDisplayAndTheDuration) {
    EXPECT_EQ(window->windowTitle(), "カウントダウン：");
    EXPECT_EQ(focused(), "Text1");
    EXPECT_TRUE(find<QRadioButton>("Option1")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("Option4")->isChecked());
    EXPECT_FALSE(find<QFrame>("Picture1")->isVisible());
    EXPECT_EQ(text("Label4"), "13:00:00");
    EXPECT_EQ(text("Label15"), "2024/05/01");
    EXPECT_EQ(text("Label19"), "30秒間");
    EXPECT_TRUE(find<QAction>("M114")->isChecked());
    EXPECT_EQ(label("Label23")->font().pointSize(), 120);
}

// A file its owner made read-only is not replaced, although the folder would allow it.
TEST_F(TM2Test, ADurationThatCannotBeSavedSaysSoAndKeepsTheStoredCheck) {
    // The file exists and is read-only for everyone, so only the window's own refusal to replace
    // it keeps its bytes.
    const auto file = app.folder.path() / "TONESPAN.DAT";
    ASSERT_TRUE(writeFileAtomically(file, "60,30,0,0\r\n"));
    std::filesystem::permissions(file, std::filesystem::perms(0444));
    trigger("M111");
    // The old contents must survive unchanged, and the check and caption stay on the stored 30 s.
    EXPECT_EQ(*readWholeFile(file).bytes, "60,30,0,0\r\n");
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].text, "鳴動時間を保存できませんでした！");
    EXPECT_FALSE(find<QAction>("M111")->isChecked());
    EXPECT_TRUE(find<QAction>("M114")->isChecked());
    EXPECT_EQ(text("Label19"), "30秒間");
}

// Enter moves from the hours box to minutes, to seconds and then to the start button.
TEST_F(TM2Test, EnterMovesFromHoursToMinutesToSecondsToStart) {
    key("Text1", Qt::Key_Return);
    EXPECT_EQ(focused(), "Text2");
    key("Text2", Qt::Key_Return);
    EXPECT_EQ(focused(), "Text3");
    key("Text3", Qt::Key_Return);
    EXPECT_EQ(focused(), "Command1");
}

// 2 hours from 23:00:00 gives 01:00:00 on 2024/05/02; at 00:30:00 the remaining time is 00:30:00
// in both the normal Label16 and the large Label23, and no ring has started.
TEST_F(TM2Test, CountsDownAcrossMidnightAndRingsAtTheTarget) {
    app.clock.set({2024, 5, 1}, hms(23, 0, 0));
    startWith("2", "", "");
    EXPECT_EQ(text("Label1"), "23:00:00");
    EXPECT_EQ(text("Label14"), "2024/05/01");
    EXPECT_EQ(text("Label2"), "01:00:00");
    EXPECT_EQ(text("Label3"), "2024/05/02");
    EXPECT_EQ(text("Label16"), "02:00:00");
    app.clock.set({2024, 5, 2}, hms(0, 30, 0));
    fire("Timer1");
    EXPECT_EQ(text("Label16"), "00:30:00");
    EXPECT_EQ(text("Label23"), "00:30:00");
    EXPECT_FALSE(running("Timer2"));

    // Reaching the target restores the minimized window and starts Timer2; its first fire shows
    // white, its second red, and the ring plays RING.WAV.
    window->showMinimized();
    app.clock.set({2024, 5, 2}, hms(1, 0, 0));
    fire("Timer1");
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(running("Timer2"));
    fire("Timer2");
    EXPECT_EQ(colour(), "白");
    fire("Timer2");
    EXPECT_EQ(colour(), "赤");
    EXPECT_EQ(app.sound.requests.back(), (app.folder.path() / "RING.WAV").string());
}

// Option3 with M111's 5 s writes "60,5,0,0" and makes the ring a beep; 20 ticks of 300 ms give 6
// s, more than the 5 s ring, so Timer2 must have stopped by then, and the count stays at 00:00:00
// instead of going past zero.
TEST_F(TM2Test, TheRingEndsAfterTheDurationAndTheDisplayKeepsItsLastCount) {
    find<QRadioButton>("Option3")->setChecked(true);
    trigger("M111"); // 5 seconds
    EXPECT_EQ(text("Label19"), "5秒間");
    EXPECT_EQ(*readWholeFile(app.folder.path() / "TONESPAN.DAT").bytes, "60,5,0,0\r\n");
    startWith("", "", "1");
    app.clock.advance(1000);
    fire("Timer1");
    ASSERT_TRUE(running("Timer2"));
    for (int tick = 0; tick < 20 && running("Timer2"); ++tick) {
        app.clock.advance(300);
        fire("Timer2");
        if (tick % 3 == 0) {
            fire("Timer1");
        }
    }
    EXPECT_FALSE(running("Timer2"));
    EXPECT_EQ(app.sound.requests.back(), "beep");
    EXPECT_EQ(text("Label16"), "00:00:00");
    app.clock.advance(5000);
    fire("Timer1");
    EXPECT_EQ(text("Label16"), "00:00:00");
    EXPECT_FALSE(running("Timer2"));
}

// A 1 min countdown from 13:00:00 targets 13:01:00; 10 s later a second start with "abc" is
// refused and the text selected, while the first goes on at 60 − 10 = 50 s left and keeps its
// target.
TEST_F(TM2Test, AnEntryThatIsNoNumberIsRefusedAndStartsNothing) {
    startWith("", "1", "");
    app.clock.advance(10'000);
    box("Text1")->clear();
    box("Text2")->clear();
    startWith("", "", "abc");
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].text, "秒の指定が正しくありません！");
    EXPECT_EQ(app.messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(focused(), "Text3");
    EXPECT_EQ(box("Text3")->selectedText(), "abc");
    fire("Timer1");
    EXPECT_EQ(text("Label16"), "00:00:50") << "the running countdown goes on";
    EXPECT_FALSE(running("Timer2"));
    EXPECT_EQ(text("Label2"), "13:01:00");
}

// Option2 with 1 h 30 min gives 14:30:00. Command2 stops it red, so at 15:00:00 no ring starts and
// the target stays shown; Command3 then empties every label and box, returns to Option1 and
// focuses Text1.
TEST_F(TM2Test, StopTurnsTheIndicatorRedAndClearEmptiesEverything) {
    find<QRadioButton>("Option2")->setChecked(true);
    startWith("1", "30", "");
    EXPECT_EQ(text("Label2"), "14:30:00");
    click("Command2");
    EXPECT_EQ(colour(), "赤");
    app.clock.set({2024, 5, 1}, hms(15, 0, 0));
    fire("Timer1");
    EXPECT_FALSE(running("Timer2"));
    EXPECT_EQ(text("Label2"), "14:30:00");

    click("Command3");
    EXPECT_EQ(colour(), "白");
    for (const char* name : {"Label1", "Label2", "Label3", "Label14", "Label16", "Label23"}) {
        EXPECT_EQ(text(name), "") << name;
    }
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        EXPECT_EQ(box(name)->text(), "") << name;
    }
    EXPECT_TRUE(find<QRadioButton>("Option1")->isChecked());
    EXPECT_EQ(focused(), "Text1");
}

// Each of the three ways out asks while counting, and the default answer keeps the countdown: 30 s
// later 30 s remain. Once stopped, Command5 closes at once.
TEST_F(TM2Test, LeavingWhileTheCountdownRunsAsksFirst) {
    startWith("", "1", "");
    expectEachLeavingAsks({"Command5", "Command4", kCloseBox},
                          "実行中のカウントダウンは解除されます。よろしいですか？");
    app.clock.advance(30'000);
    fire("Timer1");
    EXPECT_EQ(text("Label16"), "00:00:30") << "いいえ keeps it counting";

    click("Command2");
    click("Command5");
    EXPECT_TRUE(app.messages.shown.empty()) << "a stopped countdown leaves at once";
    EXPECT_FALSE(window->isVisible());
}

// While ringing, only the desktop's close box is tried: the default answer keeps Timer2 running,
// and answer = true closes.
TEST_F(TM2Test, TheDesktopsCloseBoxAsksWhileItRingsAndClosesOnYes) {
    startWith("", "", "1");
    app.clock.advance(1000);
    fire("Timer1");
    ASSERT_TRUE(running("Timer2"));
    expectEachLeavingAsks({kCloseBox}, "実行中のカウントダウンは解除されます。よろしいですか？");
    EXPECT_TRUE(running("Timer2")) << "いいえ keeps it ringing";
    app.messages.answer = true;
    EXPECT_TRUE(closeAsTheDesktopDoes());
    EXPECT_FALSE(window->isVisible());
}

// Each sample label plays its sound once, in click order: RING.WAV, 1min07A.WAV and the beep.
TEST_F(TM2Test, SamplesPlayTheirSoundOnce) {
    clickLabel("Label20");
    clickLabel("Label21");
    clickLabel("Label22");
    EXPECT_EQ(app.sound.requests,
              (std::vector<std::string>{(app.folder.path() / "RING.WAV").string(),
                                        (app.folder.path() / "1min07A.WAV").string(), "beep"}));
}

// The window under a desktop theme whose type is larger than the classic one (qt6ct's).
class TM2LargeTypeTest : public TM2Test {
  protected:
    // The larger application font is set before the window is built, so its buttons are laid out
    // in it.
    void beforeOpening() override {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    }
    // The base tear-down runs first, then the font held in classicFont is restored so later tests
    // do not inherit the larger type.
    void TearDown() override {
        TM2Test::TearDown();
        QApplication::setFont(classicFont);
    }
    const QFont classicFont = QApplication::font();
};

// In each display size every push button is at least as wide as its size hint, so no caption is
// cut.
TEST_F(TM2LargeTypeTest, ButtonsKeepTheirWholeCaptionsInBothDisplaySizes) {
    for (const char* option : {"Option4", "Option5"}) {
        find<QRadioButton>(option)->setChecked(true);
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            EXPECT_GE(button->width(), button->sizeHint().width())
                << option << ": " << button->text().toStdString();
        }
    }
}

// The large display widens and heightens the window and shows Picture1; going back to Option4
// restores the exact normal size.
TEST_F(TM2Test, LargeDisplayWidensTheWindowAndShowsThePicture) {
    const QSize normal = window->size();
    find<QRadioButton>("Option5")->setChecked(true);
    EXPECT_TRUE(find<QFrame>("Picture1")->isVisible());
    EXPECT_GT(window->width(), normal.width());
    EXPECT_GT(window->height(), normal.height());
    find<QRadioButton>("Option4")->setChecked(true);
    EXPECT_FALSE(find<QFrame>("Picture1")->isVisible());
    EXPECT_EQ(window->size(), normal);
}

// Each control's rectangle, mapped to window coordinates, is recorded in the normal display and
// must be the same in the large one, so the extra space only goes below or beside them.
TEST_F(TM2Test, LargeDisplayLeavesTheControlsAboveItWhereTheyWere) {
    expectTidyLayout(window, "normal");
    const char* const controls[] = {"Text1",  "Text3",  "Label4",   "Frame2",   "Frame1",
                                    "Frame3", "Frame5", "Command1", "Command4", "Label19"};
    std::map<std::string, QRect> normal;
    for (const char* name : controls) {
        const auto* control = find<QWidget>(name);
        normal[name] = QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    }
    find<QRadioButton>("Option5")->setChecked(true);
    expectTidyLayout(window, "large");
    for (const char* name : controls) {
        const auto* control = find<QWidget>(name);
        EXPECT_EQ(QRect(control->mapTo(window, QPoint(0, 0)), control->size()), normal[name])
            << name;
    }
}

} // namespace
} // namespace vizadivu
