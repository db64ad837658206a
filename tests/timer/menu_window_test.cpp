/*
 * Checks the menu window and the large clock window through the shared timer window fixture. Each
 * window opens by name, and visibleWindows reports which windows are showing after a click. Menu
 * buttons open the other windows and delete the menu. The picture and a menu item open the large
 * clock, which returns to the menu or to the notice alarms depending on the timer's return flag,
 * and showing the menu reloads the alarm durations from the fixture folder.
 */
#include "common/atomic_file.h"
#include "support/layout_checks.h"
#include "timer/big_window.h"
#include "timer/menu_window.h"
#include "timer_window_test_base.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vizadivu {
namespace {

class MenuWindowTest : public TimerWindowTest {
  protected:
    MenuWindowTest() {
        // Registers the two windows under the names the tests open and expect.
        useWindow<MENU>("MENU");
        useWindow<BIG>("BIG");
    }
};

TEST_F(MenuWindowTest, ButtonsOpenTheirWindowsAndUnloadTheMenu) {
    const struct {
        const char* button;
        const char* target;
    } cases[] = {
        {"Command1", "STOPW"}, {"Command2", "TM1"}, {"Command3", "TM2"}, {"Command4", "VIZadivu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        open("MENU");
        // The QPointer becomes null once the menu is deleted, which is how the test sees the menu
        // unloaded rather than hidden.
        QPointer<QWidget> menu = window;
        QTest::mouseClick(find<QPushButton>(c.button), Qt::LeftButton);
        EXPECT_EQ(visibleWindows(), std::vector<std::string>{c.target});
        EXPECT_TRUE(menu.isNull());
        // Every window is deleted so that the next case starts from the menu alone.
        deleteAllWindows();
    }
}

TEST_F(MenuWindowTest, PictureAndMenuItemOpenTheLargeClockReturningToTheMenu) {
    for (const bool byPicture : {true, false}) {
        SCOPED_TRACE(byPicture);
        timer.returnFlag = true;
        open("MENU");
        if (byPicture) {
            QTest::mouseClick(find<QLabel>("Image2"), Qt::LeftButton);
        } else {
            find<QAction>("M12")->trigger();
        }
        EXPECT_EQ(visibleWindows(), std::vector<std::string>{"BIG"});
        // Opening the large clock from the menu clears the flag, so its Command1 below returns to
        // the menu.
        EXPECT_FALSE(timer.returnFlag);

        window = shownWindow("BIG");
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
        EXPECT_EQ(visibleWindows(), std::vector<std::string>{"MENU"});
        deleteAllWindows();
    }
}

TEST_F(MenuWindowTest, ShowingTheMenuLoadsTheDurationsAndRecreatesTheirFile) {
    const auto file = app.folder.path() / "TONESPAN.DAT";
    ASSERT_TRUE(writeFileAtomically(file, "600,120,0,0\r\n"));
    open("MENU");
    // Each showing reads TONESPAN.DAT, so the 600 here comes from the file written above.
    EXPECT_EQ(timer.durations.noticeSeconds(), 600);

    // Deleted while the menu was away: the next showing writes the defaults.
    window->hide();
    std::filesystem::remove(file);
    window->show();
    EXPECT_EQ(readWholeFile(file).bytes, "60,30,0,0\r\n");
    EXPECT_EQ(timer.durations.countdownSeconds(), 30);
}

TEST_F(MenuWindowTest, ClockShowsTheTimeDateAndJapaneseWeekday) {
    open("MENU");
    EXPECT_EQ(find<QLabel>("Label1")->text(), "13:08:20");
    EXPECT_EQ(find<QLabel>("Label2")->text(), "2026/12/12");
    EXPECT_EQ(find<QLabel>("Label3")->text(), "土曜日");
    EXPECT_EQ(find<QLabel>("Image2")->toolTip(), "ｸﾘｯｸで大きい時間表示");

    // The clock wakes on the next second boundary, not every millisecond.
    auto* timer1 = find<QTimer>("Timer1");
    EXPECT_TRUE(timer1->isActive());
    EXPECT_TRUE(timer1->isSingleShot());
    EXPECT_LE(timer1->interval(), 501);
}

TEST_F(MenuWindowTest, EndItemsQuitTheProgram) {
    for (const char* control : {"Command9", "M11"}) {
        SCOPED_TRACE(control);
        open("MENU");
        // Command9 is a button and M11 is a menu action, so each is found as what it is.
        if (auto* button = window->findChild<QPushButton*>(QLatin1String(control))) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            find<QAction>(control)->trigger();
        }
        // Quitting leaves no window visible.
        EXPECT_TRUE(visibleWindows().empty());
    }
}

TEST_F(MenuWindowTest, LargeClockReturnsToTheNoticeAlarmsWhenTheFlagIsSet) {
    timer.returnFlag = true;
    open("BIG");
    EXPECT_EQ(find<QLabel>("Label1")->font().pointSize(), 120);
    EXPECT_EQ(find<QLabel>("Label2")->font().pointSize(), 48);
    EXPECT_EQ(find<QLabel>("Label3")->font().pointSize(), 48);
    EXPECT_EQ(find<QLabel>("Label1")->text(), "13:08:20");
    EXPECT_EQ(find<QLabel>("Label3")->text(), "土曜日");

    QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
    // With the flag still set, the large clock returns to the notice alarm window TM1 instead of
    // the menu.
    EXPECT_EQ(visibleWindows(), std::vector<std::string>{"TM1"});
}

TEST_F(MenuWindowTest, MenuAndLargeClockHaveRoomForEveryControl) {
    expectTidyLayout(open("MENU"), "menu");
    expectTidyLayout(open("BIG"), "large clock");
}

} // namespace
} // namespace vizadivu
