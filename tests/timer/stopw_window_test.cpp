/*
 * Drives the stopwatch window through TimerWindowFixture, which shows it with the fake clock at
 * 13:00:00 and lets a test move the clock on and fire Timer2 by hand. The tests cover start,
 * pause, continue and clear together with where the focus moves, and the large display option,
 * which changes only the width. They also check the question asked when leaving with the watch
 * running, and that a paused watch can be left at once.
 */
#include "support/layout_checks.h"
#include "timer/stopw_window.h"
#include "timer/timer_window_fixture.h"

#include <QFrame>
#include <QRadioButton>

namespace vizadivu {
namespace {

using STOPWTest = TimerWindowFixture<STOPW>;

// Command1 starts, Command2 pauses, Command5 continues and Command3 clears, and after each one the
// focus moves to the button that is used next.
TEST_F(STOPWTest, StartPauseContinueAndClearWithTheirFocusFlow) {
    EXPECT_EQ(window->windowTitle(), "ストップウォッチ");
    EXPECT_EQ(text("Label1"), "13:00:00");
    EXPECT_EQ(text("Label2"), "");
    click("Command1");
    EXPECT_EQ(text("Label2"), "00:00:00");
    EXPECT_EQ(focused(), "Command2");
    EXPECT_TRUE(running("Timer2"));
    // Ten seconds on the fake clock only appear in Label2 and Label5 once Timer2's handler runs.
    app.clock.advance(10'000);
    fire("Timer2");
    EXPECT_EQ(text("Label2"), "00:00:10");
    EXPECT_EQ(text("Label5"), "00:00:10");

    click("Command2");
    EXPECT_FALSE(running("Timer2"));
    EXPECT_EQ(focused(), "Command5");
    // The minute spent paused does not count: after continuing and five more seconds, pausing
    // shows 10 + 5 = 15 seconds.
    app.clock.advance(60'000);
    button("Command2")->click();
    EXPECT_EQ(focused(), "Command5") << "a second pause does nothing";
    click("Command5");
    EXPECT_EQ(focused(), "Command2");
    app.clock.advance(5'000);
    click("Command2");
    EXPECT_EQ(text("Label2"), "00:00:15");

    click("Command3");
    EXPECT_EQ(text("Label2"), "");
    EXPECT_EQ(text("Label5"), "");
    EXPECT_EQ(focused(), "Command1");
    // After a clear, pause neither moves the focus nor fills the display.
    button("Command2")->click();
    EXPECT_EQ(focused(), "Command1");
    EXPECT_EQ(text("Label2"), "") << "pause after clear does nothing";
    EXPECT_FALSE(running("Timer2"));
    app.clock.advance(2'000);
    // Continue after a clear starts a run from zero, so the two seconds before it are ignored and
    // three seconds after it show 00:00:03.
    click("Command5");
    EXPECT_EQ(focused(), "Command2");
    EXPECT_TRUE(running("Timer2"));
    app.clock.advance(3'000);
    fire("Timer2");
    EXPECT_EQ(text("Label2"), "00:00:03") << "continue after clear runs from zero";
}

// Option1 is checked at first with Picture1 hidden; Option2 shows Picture1 and makes the window
// more than three times as wide, and going back restores the exact width.
TEST_F(STOPWTest, LargeDisplayWidensTheWindow) {
    EXPECT_TRUE(find<QRadioButton>("Option1")->isChecked());
    EXPECT_FALSE(find<QFrame>("Picture1")->isVisible());
    EXPECT_EQ(label("Label5")->font().pointSize(), 120);
    const int narrow = window->width();
    find<QRadioButton>("Option2")->setChecked(true);
    EXPECT_TRUE(find<QFrame>("Picture1")->isVisible());
    EXPECT_GT(window->width(), narrow * 3);
    find<QRadioButton>("Option1")->setChecked(true);
    EXPECT_EQ(window->width(), narrow);
}

// With the watch running, Command6, Command4 and the close box each ask first; answered no, the
// window stays and Timer2 keeps running, and answered yes, the desktop close goes through.
TEST_F(STOPWTest, LeavingWhileRunningAsksFirst) {
    click("Command1");
    expectEachLeavingAsks({"Command6", "Command4", kCloseBox},
                          "計測中のストップウォッチは解除されます。よろしいですか？");
    EXPECT_TRUE(running("Timer2")) << "いいえ keeps it running";
    app.messages.answer = true;
    EXPECT_TRUE(closeAsTheDesktopDoes());
    EXPECT_FALSE(window->isVisible());
}

// Both display sizes must pass the layout checks, and switching back must restore the exact size.
TEST_F(STOPWTest, DisplaySizesChangeOnlyTheWidth) {
    const QSize normal = window->size();
    expectTidyLayout(window, "normal");
    click("Command1");
    EXPECT_TRUE(focusFrameShows(button("Command2")));
    find<QRadioButton>("Option2")->setChecked(true);
    EXPECT_EQ(window->height(), normal.height());
    expectTidyLayout(window, "large");
    find<QRadioButton>("Option1")->setChecked(true);
    EXPECT_EQ(window->size(), normal);
    // The three buttons of a row are one height, side by side.
    for (const char* name : {"Command2", "Command5"}) {
        EXPECT_EQ(button(name)->height(), button("Command1")->height()) << name;
        EXPECT_EQ(button(name)->y(), button("Command1")->y()) << name;
    }
}

// A paused watch is not running, so Command6 leaves without showing any message.
TEST_F(STOPWTest, MenuButtonLeavesAPausedWatchAtOnce) {
    click("Command1");
    click("Command2");
    click("Command6");
    EXPECT_TRUE(app.messages.shown.empty());
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace vizadivu
