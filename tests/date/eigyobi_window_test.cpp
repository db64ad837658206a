/*
 * Drives the business-day window through a test app with a fixed clock and recorded clipboard,
 * sound and messages. It checks the window's boxes, copied text, warnings, beeps and layout. The
 * fixture registers only the date window, and open() reaches the business-day window through that
 * window's MenuBusinessDays action. Every test calls open() before find, text or type, which
 * search the opened window. The year-end setting lives in a file in the app's data folder and
 * outlives deleteAllWindows, so tests reopen the window to see what was kept.
 */
#include "date/eigyobi_window.h"
#include "date/hizuke_window.h"
#include "date/year_end_setting.h"
#include "support/layout_checks.h"
#include "support/test_app.h"
#include "support/windows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace vizadivu {
namespace {

class EigyobiWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Today is fixed at 2025/05/07, and the holiday year box later starts at 2025 because of
        // it.
        app.clock.set({2025, 5, 7}, 9 * 3'600'000);
        // Only the date window is registered; the business-day window is then looked up by name
        // after the menu has shown it.
        app.context.navigator.registerWindow(
            "HIZUKE", [](AppContext& context) { return new HIZUKE(context); });
    }
    // Deleting every window after each test means the next test builds its windows anew.
    void TearDown() override { deleteAllWindows(); }

    // Opens the date window, then the business-day window from its menu.
    void open() {
        hizuke = app.context.navigator.show("HIZUKE");
        // The menu action is triggered directly, so no menu has to pop up.
        hizuke->findChild<QAction*>("MenuBusinessDays")->trigger();
        window = qobject_cast<QWidget*>(shownWindow("EIGYOBI"));
        ASSERT_NE(window, nullptr);
        // Focus checks such as FromDate holding the focus only hold once the window is active,
        // hence the activate and wait.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // A missing child records a failure that names it, and null is still returned.
    template <typename Widget> Widget* find(const char* name) const {
        auto* found = window->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* name) const { return find<QLineEdit>(name)->text(); }
    // The box is cleared first so earlier text never joins the new text; Return then confirms it
    // as a user would.
    void type(const char* box, const QString& typed) {
        auto* edit = find<QLineEdit>(box);
        edit->setFocus(Qt::TabFocusReason);
        edit->clear();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The file is read in binary so that a CRLF ending is compared exactly as written.
    std::string fileText(const std::filesystem::path& file) const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

    TestApp app;
    QWidget* hizuke = nullptr;
    QWidget* window = nullptr;
};

TEST_F(EigyobiWindowTest, OpensFromTheDateWindowsMenuWithItsIconAndFocus) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("営業日計算"));
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>("FromDate"));
    // The whole frame, not only the client area, must fit in the screen's available area.
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
    for (const char* name : {"CountButton", "ReachButton", "CopyPeriod", "CopyReached",
                             "CopyHolidays", "CloseButton"}) {
        EXPECT_GE(find<QPushButton>(name)->height(), 24) << name;
    }
    EXPECT_GE(find<QCheckBox>("YearEndOff")->height(), 24);
    expectTidyLayout(window, "opened");
    // Opened again, the same window comes back with what it holds.
    type("FromDate", "20250501");
    hizuke->findChild<QAction*>("MenuBusinessDays")->trigger();
    EXPECT_EQ(text("FromDate"), QStringLiteral("20250501"));
}

TEST_F(EigyobiWindowTest, EscapeClosesItWhereverTheFocusIs) {
    open();
    // Escape hid the window in the previous round, so each round shows it again through the menu
    // and waits for it to be active.
    for (const char* name : {"FromDate", "BusinessDayCount", "HolidayYear", "HolidayList"}) {
        hizuke->findChild<QAction*>("MenuBusinessDays")->trigger();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        find<QWidget>(name)->setFocus(Qt::TabFocusReason);
        // The key goes to whichever widget holds the focus, so a widget that swallowed Escape
        // would leave the window visible.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << name;
    }
}

TEST_F(EigyobiWindowTest, CountsAPeriodTypedInEitherFormWithTheDaysOffBesideIt) {
    open();
    type("FromDate", "20250501");
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>("ToDate"));
    // The end date is given in era form. 2025/05/01 to 05/07 counts both ends as 7 calendar days:
    // 3 business days (05/01, 05/02, 05/07) and 4 days off (05/03 to 05/06).
    type("ToDate", "R070507");
    EXPECT_EQ(text("BusinessDays"), QStringLiteral("3"));
    EXPECT_EQ(text("CalendarDays"), QStringLiteral("7"));
    EXPECT_EQ(text("DaysOff"), QStringLiteral("4"));
    EXPECT_TRUE(focusFrameShows(find<QLineEdit>("BusinessDays")));
    find<QPushButton>("CopyPeriod")->click();
    // One copy puts all three counts on a single line.
    EXPECT_EQ(app.clipboard.text, "営業日 3日（暦日 7日・休日 4日）");
    EXPECT_TRUE(app.messages.shown.empty());
}

// Each case puts FromDate straight into the box without Return and only confirms ToDate. That
// yields exactly one warning, from whichever date is bad, and the focus goes back to that box.
TEST_F(EigyobiWindowTest, BadDatesGetTheDateCalculatorsWarnings) {
    open();
    const struct {
        const char* from;
        const char* to;
        std::string message;
        const char* focused;
    } cases[] = {
        {"20230229", "20250101", "該当日はありません！", "FromDate"},
        {"20250101", "R010430", "令和はR010501からです！　例：R010520", "ToDate"},
        {"2025011", "20250101", "８ｹﾀで！　例：19990120", "FromDate"},
        {"20991201", "21000105", "2100年以降の祝日は計算できません！", "ToDate"},
    };
    for (const auto& c : cases) {
        // Clearing the messages each round makes the size check count only this case's warning.
        app.messages.shown.clear();
        find<QLineEdit>("FromDate")->setText(QString::fromUtf8(c.from));
        type("ToDate", QString::fromUtf8(c.to));
        ASSERT_EQ(app.messages.shown.size(), 1u) << c.from;
        EXPECT_EQ(app.messages.shown[0].title, "Check");
        EXPECT_EQ(app.messages.shown[0].text, c.message);
        EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(c.focused)) << c.from;
    }
    // One beep sounds per warning, four in all.
    EXPECT_EQ(std::count(app.sound.requests.begin(), app.sound.requests.end(), "beep"), 4);
    // No case forms a valid period, so no business-day count is ever shown.
    EXPECT_TRUE(text("BusinessDays").isEmpty());
}

TEST_F(EigyobiWindowTest, YearEndRuleIsKeptAcrossRunsAndAppliesAtOnce) {
    // The setting's path in the test app's data folder is taken before the window first reads it.
    const std::filesystem::path file = app.context.dataFile(kYearEndSettingFile);
    open();
    EXPECT_FALSE(find<QCheckBox>("YearEndOff")->isChecked());
    type("StartDate", "20241227");
    type("BusinessDayCount", "1");
    // With YearEndOff unchecked, one business day after Friday 2024/12/27 is Monday 12/30.
    // Checked, 12/30 through 2025/01/03 and the weekend after are skipped too, giving Monday
    // 01/06.
    EXPECT_EQ(text("ReachedDate"), QStringLiteral("2024/12/30 月曜日"));
    // The click recalculates at once, with no need to retype the count.
    find<QCheckBox>("YearEndOff")->click();
    EXPECT_EQ(text("ReachedDate"), QStringLiteral("2025/01/06 月曜日"));
    // The click also writes the file, which readYearEndSetting reads back as on.
    EXPECT_TRUE(readYearEndSetting(file, app.clock).yearEndOff);
    find<QPushButton>("CopyReached")->click();
    EXPECT_EQ(app.clipboard.text, "2025/01/06 月曜日");

    // Reopening after deleting all windows builds a new window, which must take the rule from the
    // file.
    deleteAllWindows();
    open();
    EXPECT_TRUE(find<QCheckBox>("YearEndOff")->isChecked());
    type("StartDate", "20250106");
    // Counting back one from Monday 2025/01/06 with the rule on skips the same days and lands on
    // Friday 2024/12/27.
    type("BusinessDayCount", "-1");
    EXPECT_EQ(text("ReachedDate"), QStringLiteral("2024/12/27 金曜日"));
}

TEST_F(EigyobiWindowTest, AnUnreadableYearEndFileIsSetAsideOnceWithANotice) {
    const std::filesystem::path file = app.context.dataFile(kYearEndSettingFile);
    // The bad content is written before the window first reads the file.
    std::ofstream(file, std::ios::binary) << "not a setting\r\n";
    open();
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(find<QCheckBox>("YearEndOff")->isChecked());
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        // The bad file is moved aside under a name that starts with EIGYOBI.DAT.unreadable-.
        // Exactly one such file must exist, and it must keep the bad bytes unchanged.
        if (entry.path().filename().string().starts_with("EIGYOBI.DAT.unreadable-")) {
            aside.push_back(entry.path());
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fileText(aside[0]), "not a setting\r\n");

    find<QCheckBox>("YearEndOff")->click();
    // Checking the box rewrites the setting as 1 followed by CRLF.
    EXPECT_EQ(fileText(file), "1\r\n");
    deleteAllWindows();
    open();
    // The message count stays at 1, so the rewritten file reads without a warning, and the box
    // comes back checked.
    EXPECT_EQ(app.messages.shown.size(), 1u);
    EXPECT_TRUE(find<QCheckBox>("YearEndOff")->isChecked());
}

TEST_F(EigyobiWindowTest, CountsOfZeroOrFractionsAreRefused) {
    open();
    type("StartDate", "20250507");
    // Zero, a fraction and text that is no number each give the same refusal.
    for (const char* count : {"0", "1.5", "x"}) {
        app.messages.shown.clear();
        type("BusinessDayCount", QString::fromUtf8(count));
        ASSERT_EQ(app.messages.shown.size(), 1u) << count;
        EXPECT_EQ(app.messages.shown[0].text, "営業日数は0以外の整数で入力してください！");
    }
    // 25000 business days from 2025/05/07 run far past 2099, where holidays end, so the latest
    // message is the 2100 warning.
    type("BusinessDayCount", "25000");
    EXPECT_EQ(app.messages.shown.back().text, "2100年以降の祝日は計算できません！");
}

TEST_F(EigyobiWindowTest, ListsAYearsHolidaysAndCopiesThemAsTabSeparatedLines) {
    open();
    auto* year = find<QSpinBox>("HolidayYear");
    EXPECT_EQ(year->value(), 2025);
    // Setting the year refills the list at once, with no button press.
    year->setValue(2021);
    auto* list = find<QTableWidget>("HolidayList");
    ASSERT_EQ(list->rowCount(), 17);
    EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("2021/01/01"));
    EXPECT_EQ(list->item(0, 1)->text(), QStringLiteral("金曜日"));
    EXPECT_EQ(list->item(0, 2)->text(), QStringLiteral("元日"));
    find<QPushButton>("CopyHolidays")->click();
    // Each copied line holds date, weekday and name separated by tabs and ends with a newline.
    EXPECT_TRUE(app.clipboard.text.starts_with("2021/01/01\t金曜日\t元日\n"));
    EXPECT_NE(app.clipboard.text.find("2021/07/23\t金曜日\tスポーツの日\n"), std::string::npos);
    // The year box stops at 2099, the last year that has holidays.
    EXPECT_EQ(year->maximum(), 2099);
}

// The geometry of ten named controls and the window size are recorded before any holiday is shown,
// then compared afterwards.
TEST_F(EigyobiWindowTest, DateWindowShowsAHolidayBesideItsDateWithoutMovingItsControls) {
    auto* date = app.context.navigator.show("HIZUKE");
    const char* specified[] = {"Text1",    "Label3",  "Label10", "Label13", "Command3",
                               "Command4", "Label12", "Label16", "Label18", "Label19"};
    std::vector<QRect> before;
    for (const char* name : specified) {
        before.push_back(date->findChild<QWidget*>(QLatin1String(name))->geometry());
    }
    const QSize size = date->size();
    auto* text1 = date->findChild<QLineEdit*>("Text1");
    text1->setFocus(Qt::OtherFocusReason);
    // H010224 in era form is 1989/02/24, a holiday, as is 19930609 typed below in eight digits.
    QTest::keyClicks(text1, "H010224");
    QTest::keyClick(text1, Qt::Key_Return);
    auto* text2 = date->findChild<QLineEdit*>("Text2");
    QTest::keyClicks(text2, "19930609");
    QTest::keyClick(text2, Qt::Key_Return);
    auto* holiday1 = date->findChild<QLabel*>("Holiday1");
    auto* holiday2 = date->findChild<QLabel*>("Holiday2");
    EXPECT_EQ(holiday1->text(), QStringLiteral("起算：金曜日　昭和天皇の大喪の礼"));
    EXPECT_EQ(holiday2->text(), QStringLiteral("計算：水曜日　皇太子徳仁親王の結婚の儀"));
    EXPECT_EQ(date->findChild<QLabel*>("Label10")->text(), QStringLiteral("金曜日"));
    // Pending events are processed so any layout change from the longer labels has taken place
    // before sizes are compared.
    QApplication::processEvents();
    EXPECT_EQ(date->size(), size);
    for (std::size_t i = 0; i < std::size(specified); ++i) {
        EXPECT_EQ(date->findChild<QWidget*>(QLatin1String(specified[i]))->geometry(), before[i])
            << specified[i];
    }
    // The longest names still fit whole beside the hints they share a row with.
    for (const QLabel* holiday : {holiday1, holiday2}) {
        EXPECT_LE(holiday->fontMetrics().horizontalAdvance(holiday->text()),
                  holiday->contentsRect().width())
            << holiday->objectName().toStdString();
    }
    expectTidyLayout(date, "holidays shown");
    // Text1 was emptied by the earlier Return, and 2025/01/14 is no holiday, so Holiday1 empties
    // again.
    QTest::keyClicks(text1, "20250114");
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_TRUE(holiday1->text().isEmpty());
}

} // namespace
} // namespace vizadivu
