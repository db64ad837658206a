/*
 * Drives the date window HIZUKE with keystrokes and clicks, with today fixed at 2026/12/12. It
 * checks the window's captions, result labels, picture arrays, focus moves, warnings and
 * placement. SetUp registers HIZUKE and a plain widget named VIZadivu, so that leaving the date
 * window can be seen to show that main window. Each test calls open() before the helpers, which
 * search the opened window. Placement comes from DIZOD.DAT in the test folder, which writeSettings
 * fills before open().
 */
#include "date/hizuke_window.h"
#include "date/zodiac_pictures.h"
#include "shell/window_setup.h"
#include "support/layout_checks.h"
#include "support/test_app.h"
#include "support/windows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

namespace vizadivu {
namespace {

class HizukeWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An empty calculation box takes this fixed date, shown later as 2026/12/12 and 令和 08.
        app.clock.set({2026, 12, 12}, 9 * 3'600'000);
        app.context.navigator.registerWindow(
            "HIZUKE", [](AppContext& context) { return new HIZUKE(context); });
        // Setting the object name is enough for shownWindow to find this window by name.
        app.context.navigator.registerWindow("VIZadivu", [](AppContext&) {
            auto* main = new QWidget;
            main->setObjectName(QStringLiteral("VIZadivu"));
            return main;
        });
    }
    void TearDown() override { deleteAllWindows(); }

    HIZUKE* open() {
        // The cast has no check; the factory registered in SetUp builds a HIZUKE.
        window = static_cast<HIZUKE*>(app.context.navigator.show("HIZUKE"));
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }
    template <typename Widget> Widget* find(const QString& name) const {
        auto* found = window->findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QString text(const char* name) const { return find<QLabel>(name)->text(); }
    QWidget* control(const char* name) const { return find<QWidget>(name); }
    QWidget* focused() const { return QApplication::focusWidget(); }

    // Types text into a box, then presses key there.
    void type(const char* box, const QString& text, Qt::Key key = Qt::Key_Return) {
        auto* edit = find<QLineEdit>(box);
        // Unlike the business-day tests, the box is not cleared first, so the typed text follows
        // whatever the box holds.
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, key);
    }
    // Enter on the focused button, as the user presses the button the focus moved to.
    void pressFocusedButton() {
        QWidget* button = focused();
        ASSERT_NE(qobject_cast<QPushButton*>(button), nullptr);
        QTest::keyClick(button, Qt::Key_Return);
        // Events keep running for 300 ms after the key, so the press's results are in place before
        // the checks.
        QTest::qWait(300);
    }
    // The elements of a picture array that are visible.
    std::vector<int> visiblePictures(const char* array) const {
        std::vector<int> visible;
        // Indexes run from 0 to 12, so thirteen labels named like Image1(7) are checked per array.
        for (int index = 0; index <= 12; ++index) {
            if (find<QLabel>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index))
                    ->isVisibleTo(window)) {
                visible.push_back(index);
            }
        }
        return visible;
    }
    void writeSettings(const std::string& line) {
        // The line is written in binary. The placement tests read its first two fields as the left
        // and top, turned into pixels by twips().
        std::ofstream(app.folder.path() / "DIZOD.DAT", std::ios::binary) << line;
    }

    TestApp app;
    HIZUKE* window = nullptr;
};

TEST_F(HizukeWindowTest, OpensWithItsCaptionsAndNoPictures) {
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("日数計算"));
    const std::pair<const char*, const char*> captions[] = {
        {"Label1", "起算年月日："},
        {"Label2", "計算年月日："},
        {"Label7", "経過日数："},
        {"Label9", "日"},
        {"Label15", "十二支"},
        {"Label17", "満年齢"},
        {"Label20", "曜日"},
        {"Label12", "（年月日＝西暦の８ｹﾀ or 元号+６ｹﾀで入力ｴﾝﾀｰ　　例：20190520 or R010520）"},
        {"Label21", "● 計算日＝何も入れずにエンター＝（本日NOW）が自動入力計算。"},
        {"Label18", "● 起算日と計算日入力で経過日数計算ボタン＝経過日数表示"},
        {"Label19", "● 起算日と経過日数入力で日数加算計算ボタン＝計算年月日表示"},
    };
    for (const auto& [name, caption] : captions) {
        EXPECT_EQ(text(name), QString::fromUtf8(caption)) << name;
    }
    const std::pair<const char*, const char*> buttons[] = {
        {"Command1", "経過日数計算"}, {"Command5", "日数加算計算"}, {"Command2", "ﾘｾｯﾄ"},
        {"Command3", "戻る"},         {"Command4", "終了"},
    };
    for (const auto& [name, caption] : buttons) {
        EXPECT_EQ(find<QPushButton>(name)->text(), QString::fromUtf8(caption)) << name;
    }
    EXPECT_TRUE(visiblePictures("Image1").empty());
    EXPECT_TRUE(visiblePictures("Image2").empty());
    EXPECT_EQ(focused(), control("Text1"));
}

TEST_F(HizukeWindowTest, EnterInEachBoxShowsItsSideAndMovesTheFocusOn) {
    open();
    // Return in Text1 fills the start side: date, era date, weekday, sign label and one picture.
    // It also empties Text1 and moves the focus to Text2.
    type("Text1", "19990120");
    EXPECT_EQ(text("Label3"), "1999/01/20 ");
    EXPECT_EQ(text("Label5"), "平成 11年01月20日");
    EXPECT_EQ(text("Label10"), "水曜日");
    EXPECT_EQ(text("Label13"), "卯");
    EXPECT_EQ(visiblePictures("Image1"), std::vector<int>{7});
    EXPECT_EQ(find<QLineEdit>("Text1")->text(), "");
    EXPECT_EQ(focused(), control("Text2"));

    type("Text2", "R060120");
    EXPECT_EQ(text("Label4"), "2024/01/20 ");
    EXPECT_EQ(text("Label6"), "令和 06年01月20日");
    EXPECT_EQ(text("Label11"), "土曜日");
    EXPECT_EQ(text("Label14"), "辰");
    EXPECT_EQ(visiblePictures("Image2"), std::vector<int>{8});
    // Label16 stays empty after the second date alone; only the elapsed-days button fills it.
    EXPECT_EQ(text("Label16"), "");
    EXPECT_EQ(focused(), control("Command1"));

    pressFocusedButton();
    // 1999/01/20 to 2024/01/20 is 9131 days, as elapsedDays gives, and Label16 shows 25 full
    // years.
    EXPECT_EQ(text("Label8"), "9131 ");
    EXPECT_EQ(text("Label16"), "25");
    EXPECT_EQ(focused(), control("Command2"));
}

TEST_F(HizukeWindowTest, ArrowKeysConfirmOrEmptyTheBoxes) {
    open();
    // Down confirms like Return: R010430 becomes 2019/04/30 and the focus moves on to Text2.
    type("Text1", "R010430", Qt::Key_Down);
    EXPECT_EQ(text("Label3"), "2019/04/30 ");
    EXPECT_EQ(focused(), control("Text2"));

    // Up in Text2 empties the box without a warning, even for an incomplete date, and sends the
    // focus back to Text1.
    type("Text2", "2024", Qt::Key_Up);
    EXPECT_EQ(find<QLineEdit>("Text2")->text(), "");
    EXPECT_EQ(focused(), control("Text1"));

    // Up in Text1 empties it too, but the focus stays there.
    type("Text1", "2024", Qt::Key_Up);
    EXPECT_EQ(find<QLineEdit>("Text1")->text(), "");
    EXPECT_EQ(focused(), control("Text1"));
    EXPECT_TRUE(app.messages.shown.empty());
}

TEST_F(HizukeWindowTest, DateWarningBeepsAndShowsACheckBox) {
    open();
    type("Text1", "19990120");
    // There is no 2023/02/29. One beep and one warning follow, and the box is emptied. Label3 is
    // cleared while Label10 keeps the weekday of the earlier date.
    type("Text1", "20230229");
    EXPECT_EQ(app.sound.requests, std::vector<std::string>{"beep"});
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].title, "Check");
    EXPECT_EQ(app.messages.shown[0].text, "該当日はありません！");
    EXPECT_EQ(app.messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(find<QLineEdit>("Text1")->text(), "");
    EXPECT_EQ(focused(), control("Text1"));
    EXPECT_EQ(text("Label3"), "");
    EXPECT_EQ(text("Label10"), "水曜日");
}

TEST_F(HizukeWindowTest, ResetThenEmptyCalculationDateTakesToday) {
    open();
    type("Text1", "19990120");
    type("Text2", "20240120");
    QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
    // Reset empties every result label listed below, hides both picture arrays and returns the
    // focus to Text1.
    QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
    for (const char* name : {"Label3", "Label4", "Label5", "Label6", "Label8", "Label10", "Label11",
                             "Label13", "Label14", "Label16"}) {
        EXPECT_EQ(text(name), "") << name;
    }
    EXPECT_TRUE(visiblePictures("Image1").empty());
    EXPECT_TRUE(visiblePictures("Image2").empty());
    EXPECT_EQ(focused(), control("Text1"));

    // Return on an empty Text2 shows the not-entered message, yet still fills the calculation side
    // with the fixed today and moves the focus to Command2.
    type("Text2", "");
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].text, "年月日未入力！");
    EXPECT_EQ(text("Label4"), "2026/12/12 ");
    EXPECT_EQ(text("Label6"), "令和 08年12月12日");
    EXPECT_EQ(visiblePictures("Image2"), std::vector<int>{10});
    EXPECT_EQ(focused(), control("Command2"));
}

TEST_F(HizukeWindowTest, AddedDaysShowsTheReachedDateAndItsPicture) {
    open();
    type("Text1", "19990120");
    // Return in Text3 echoes the count into Label8 and moves the focus to Command5.
    type("Text3", "10000");
    EXPECT_EQ(text("Label8"), "10000 ");
    EXPECT_EQ(focused(), control("Command5"));
    pressFocusedButton();
    // 10000 days after 1999/01/20 is 2026/06/07, as dateAfterDays gives, and both pictures are
    // shown.
    EXPECT_EQ(text("Label4"), "2026/06/07 ");
    EXPECT_EQ(text("Label6"), "令和 08年06月07日");
    EXPECT_EQ(text("Label16"), "27");
    EXPECT_EQ(text("Label8"), "10000 ");
    EXPECT_EQ(visiblePictures("Image1"), std::vector<int>{7});
    EXPECT_EQ(visiblePictures("Image2"), std::vector<int>{10});
    EXPECT_EQ(focused(), control("Command5"));
}

TEST_F(HizukeWindowTest, BecomingActiveHidesThePicturesButKeepsTheLabels) {
    open();
    type("Text1", "19990120");
    window->hide();
    // Showing the window again makes it active, which hides the pictures while the sign label
    // keeps its text.
    window->show();
    EXPECT_TRUE(visiblePictures("Image1").empty());
    EXPECT_EQ(text("Label13"), "卯");
}

TEST_F(HizukeWindowTest, LeavingABoxEmptiesItAndLabelClicksFocusTheBoxes) {
    open();
    auto* text1 = find<QLineEdit>("Text1");
    QTest::keyClicks(text1, "1999");
    // Text1 loses the focus here without Return, which empties it. Clicking a result label sends
    // the focus to its box.
    QTest::mouseClick(find<QLabel>("Label8"), Qt::LeftButton);
    EXPECT_EQ(focused(), control("Text3"));
    EXPECT_EQ(text1->text(), "");
    QTest::mouseClick(find<QLabel>("Label4"), Qt::LeftButton);
    EXPECT_EQ(focused(), control("Text2"));
    QTest::mouseClick(find<QLabel>("Label3"), Qt::LeftButton);
    EXPECT_EQ(focused(), control("Text1"));
}

TEST_F(HizukeWindowTest, PlacedAtTheMainWindowsStoredPosition) {
    writeSettings("300,240,0,,,,\r\n");
    open();
    EXPECT_EQ(window->pos(), QPoint(twips(300), twips(240)));
}

TEST_F(HizukeWindowTest, KeptOnScreenWhenTheStoredLeftIsTooFarRight) {
    // A left of 99000 twips would put the window beyond the screen's right edge.
    writeSettings("99000,240,0,,,,\r\n");
    open();
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    // Placed before it is framed, the window counts the frame it expects, at most the guess.
    const int right = window->frameGeometry().right() + 1;
    // The right frame edge stays at least 20 twips in from the screen edge and at most 240 twips
    // further in. The top keeps its stored 240 twips.
    EXPECT_LE(right, screenWidth - twips(20));
    EXPECT_GE(right, screenWidth - twips(20) - twips(240));
    EXPECT_EQ(window->y(), twips(240));
}

TEST_F(HizukeWindowTest, BackAndTheCloseBoxShowTheMainWindow) {
    open();
    QTest::mouseClick(find<QPushButton>("Command3"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    QWidget* main = shownWindow(QStringLiteral("VIZadivu"));
    ASSERT_NE(main, nullptr);
    // The main window shown by Back is deleted, so the check after the close box can only find one
    // shown anew.
    delete main;

    open();
    window->close();
    EXPECT_NE(shownWindow(QStringLiteral("VIZadivu")), nullptr);
}

TEST(ZodiacPictures, TwelveDistinctAnimalsAtTheRequestedSize) {
    std::vector<QImage> drawn;
    for (int index = 0; index < 12; ++index) {
        // Each of the twelve pictures must be 28 by 28 device-independent pixels and differ from
        // every earlier one.
        const QPixmap picture = zodiacPicture(index, 28);
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(28, 28));
        const QImage image = picture.toImage();
        for (const QImage& other : drawn) {
            EXPECT_NE(image, other) << index;
        }
        drawn.push_back(image);
    }
}

TEST_F(HizukeWindowTest, KeepsItsSizeAndLayoutWithBothDatesShown) {
    open();
    const QSize size = window->size();
    expectTidyLayout(window, "open");
    type("Text1", QStringLiteral("20240101"));
    // R060301 is 2024/03/01; with both dates shown, the window must keep its size and layout, with
    // the focus frame on Command1.
    type("Text2", QStringLiteral("R060301"));
    EXPECT_EQ(focused(), control("Command1"));
    EXPECT_TRUE(focusFrameShows(control("Command1")));
    expectTidyLayout(window, "both dates");
    EXPECT_EQ(window->size(), size);
}

} // namespace
} // namespace vizadivu
