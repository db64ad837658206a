/*
 * Drives the VIZadivu calculator window through a fake application and checks what it shows and
 * saves. Each test shows the window through the navigator, then clicks buttons by object name,
 * types keys into the Text1 key box or triggers menu actions. It then checks the Label1 display,
 * the status labels, the DIZOD.DAT and ZEIRITU.DAT files in the app folder, and the fake
 * clipboard, message, sound and document records. The fixture's DeskSharedState and DeskRoll are
 * captured by the VIZadivu factory, so a window built again after a visit to another tool works on
 * the same desk and roll.
 */
#include "calc/desk_key_table.h"
#include "calc/desk_roll.h"
#include "calc/desk_shared_state.h"
#include "calc/vizadivu_window.h"
#include "common/atomic_file.h"
#include "common/leading_number.h"
#include "shell/key_codes.h"
#include "shell/settings_record.h"
#include "shell/window_setup.h"
#include "support/layout_checks.h"
#include "support/test_app.h"
#include "support/windows.h"

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

namespace vizadivu {
namespace {

// The main window over a fake application, as the program shows it at start.
class MainWindowTest : public ::testing::Test {
  protected:
    // Both factories are registered before any test shows a window. HIZUKE is a bare QWidget
    // carrying that object name, so navigating to the tool gives a window that shownWindow can
    // find by name.
    void SetUp() override {
        app.context.navigator.registerWindow(
            "VIZadivu", [this](AppContext& context) { return new VIZadivu(context, desk, roll); });
        app.context.navigator.registerWindow("HIZUKE", [](AppContext&) {
            auto* tool = new QWidget;
            tool->setObjectName(QStringLiteral("HIZUKE"));
            return tool;
        });
    }
    // Deleting every window after each test means no window from one test is left for the next.
    void TearDown() override { deleteAllWindows(); }

    // The static_cast holds because the VIZadivu factory registered in SetUp returns a VIZadivu.
    // The pointer is kept so the helpers below can search its children.
    VIZadivu* start() {
        window = static_cast<VIZadivu*>(app.context.navigator.show("VIZadivu"));
        return window;
    }
    QString display() const { return window->findChild<QLabel*>("Label1")->text(); }
    QString label(const char* name) const { return window->findChild<QLabel*>(name)->text(); }
    // Buttons are pressed by their object names. The results in the tests show that Command1 to
    // Command10 are the digits 1 to 9 and 0, Command13 is +, Command14 is =, Command16 is × and
    // Command17 is ÷.
    void click(const char* name) {
        QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    // Every key goes to the Text1 key box, the widget the window reads calculator keys from. The
    // key is an int so that loops over Qt::Key values can pass it straight in.
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->findChild<QLineEdit*>("Text1"), static_cast<Qt::Key>(key),
                        modifiers);
    }
    void trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }
    // The settings line has the window position as its first two fields and the layout as its
    // third, 0 for small and 1 for big.
    std::string settingsFile() const {
        return *readWholeFile(app.folder.path() / "DIZOD.DAT").bytes;
    }

    TestApp app;
    DeskSharedState desk;
    DeskRoll roll;
    // This is reassigned whenever the navigator builds a fresh calculator, so the helpers always
    // act on the window that is shown.
    VIZadivu* window = nullptr;
};

// With an empty folder, start writes the default line, and the 120,120 in it is the position the
// window opens at. The ▲ caption and the 3240 width mark the small layout.
TEST_F(MainWindowTest, FirstStartCreatesTheSettingsAndOpensSmall) {
    start();
    EXPECT_EQ(settingsFile(), "120,120,0,,,,\r\n");
    EXPECT_EQ(window->pos(), QPoint(twips(120), twips(120)));
    EXPECT_EQ(window->findChild<QPushButton*>("Command31")->text(), QStringLiteral("▲"));
    EXPECT_EQ(window->findChild<QPushButton*>("Command36")->text(), QStringLiteral("+-"));
    EXPECT_EQ(window->frameGeometry().width(), twips(3240));
    EXPECT_EQ(window->findChild<QSlider*>("SLD1")->value(), 0);
    EXPECT_EQ(window->findChild<QSlider*>("SLD2")->value(), 0);
    EXPECT_EQ(display(), QStringLiteral("0."));
    // The second condition accepts a window that is not active, where no widget has focus.
    EXPECT_TRUE(window->findChild<QLineEdit*>("Text1")->hasFocus() ||
                QApplication::focusWidget() == nullptr);
}

// Shift+! still counts as 1, so the keys build 112 × 3 and Return gives 336.
TEST_F(MainWindowTest, KeysReachTheCalculatorThroughTheKeyBox) {
    start();
    type(Qt::Key_1, Qt::KeypadModifier);
    type(Qt::Key_Exclam, Qt::ShiftModifier); // Shift+1 is still 1
    type(Qt::Key_2);
    type(Qt::Key_Asterisk, Qt::KeypadModifier);
    type(Qt::Key_3);
    type(Qt::Key_Return);
    EXPECT_EQ(display(), QStringLiteral("336."));
    EXPECT_EQ(label("Label12"), QStringLiteral("＝"));
    // Every key is consumed, so the key box stays empty while it keeps the keyboard.
    EXPECT_TRUE(window->findChild<QLineEdit*>("Text1")->text().isEmpty())
        << "nothing typed reaches the key box";

    type(Qt::Key_Up); // M+
    EXPECT_EQ(label("Label2"), QStringLiteral("memory"));
    type(Qt::Key_5);
    type(Qt::Key_Backspace); // CE
    EXPECT_EQ(display(), QStringLiteral("0."));
    type(Qt::Key_Right); // RM
    EXPECT_EQ(display(), QStringLiteral("336."));
    type(Qt::Key_M); // +/-
    EXPECT_EQ(display(), QStringLiteral("-336."));
    type(Qt::Key_Left); // GT
    EXPECT_EQ(label("Label13"), QStringLiteral("G"));
    // Delete clears everything: the display, the memory mark on Label2 and the grand-total mark on
    // Label13.
    type(Qt::Key_Delete); // CA
    EXPECT_EQ(display(), QStringLiteral("0."));
    EXPECT_EQ(label("Label2"), QString());
    EXPECT_EQ(label("Label13"), QString());

    // Shift+* still multiplies and P is %, so 200 × 15 % gives 30.
    type(Qt::Key_2);
    type(Qt::Key_0);
    type(Qt::Key_0);
    type(Qt::Key_Asterisk, Qt::ShiftModifier);
    type(Qt::Key_1);
    type(Qt::Key_5);
    type(Qt::Key_P); // %
    EXPECT_EQ(display(), QStringLiteral("30."));
}

// Keys the keyboard table leaves free: Escape clears, Ctrl+Q ends as 終了 does, and the
// selectors move from the keyboard, by their menu's shortcuts or by Tab and the arrows.
TEST_F(MainWindowTest, FreeKeysClearEndAndMoveTheSelectors) {
    // Without an active window the Ctrl shortcuts below would never fire.
    start();
    // Shortcuts reach an active window only.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* sld1 = window->findChild<QSlider*>("SLD1");
    auto* sld2 = window->findChild<QSlider*>("SLD2");
    auto* keyBox = window->findChild<QLineEdit*>("Text1");
    // Escape after 12 + clears both the entry and the pending operator.
    for (int key : {Qt::Key_1, Qt::Key_2, Qt::Key_Plus}) {
        type(key);
    }
    type(Qt::Key_Escape);
    EXPECT_EQ(display(), QStringLiteral("0."));
    EXPECT_EQ(label("Label12"), QString()) << "the pending + is gone, as with C";

    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"M11", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"M71", QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)},
        {"M72", QKeySequence(Qt::CTRL | Qt::Key_BracketRight)},
        {"M74", QKeySequence(Qt::CTRL | Qt::Key_Backslash)},
    };
    for (const auto& [name, shortcut] : shortcuts) {
        EXPECT_EQ(window->findChild<QAction*>(name)->shortcut(), shortcut) << name;
    }
    // Two places and cut, by the shortcuts typed into the key box: 2 ÷ 3 gives 0.66.
    for (int i = 0; i < 6; ++i) {
        type(Qt::Key_BracketRight, Qt::ControlModifier);
    }
    type(Qt::Key_BracketLeft, Qt::ControlModifier);
    type(Qt::Key_BracketLeft, Qt::ControlModifier);
    EXPECT_EQ(sld1->value(), 4);
    type(Qt::Key_Backslash, Qt::ControlModifier);
    EXPECT_EQ(sld2->value(), 1);
    for (int key : {Qt::Key_2, Qt::Key_Slash, Qt::Key_3, Qt::Key_Return}) {
        type(key);
    }
    // 2 ÷ 3 is 0.666…, and with SLD2 at 1 the third place is dropped rather than rounded, giving
    // 0.66.
    EXPECT_EQ(display(), QStringLiteral("0.66"));
    EXPECT_TRUE(keyBox->hasFocus());

    // Tab reaches the decimal places; the arrows move them and keep the keyboard there; a
    // digit goes back to the calculator.
    type(Qt::Key_Tab);
    ASSERT_TRUE(sld1->hasFocus());
    // Two Right presses raise SLD1 from 4 to 6, the setting that the last check shows gives no
    // decimal places.
    QTest::keyClick(sld1, Qt::Key_Right);
    QTest::keyClick(sld1, Qt::Key_Right);
    EXPECT_EQ(sld1->value(), 6);
    EXPECT_TRUE(sld1->hasFocus());
    QTest::keyClick(sld1, Qt::Key_Tab);
    ASSERT_TRUE(sld2->hasFocus());
    QTest::keyClick(sld2, Qt::Key_Left);
    EXPECT_EQ(sld2->value(), 0);
    // A digit typed on a slider returns the keyboard to the key box and starts a new entry.
    QTest::keyClick(sld2, Qt::Key_7);
    EXPECT_TRUE(keyBox->hasFocus());
    EXPECT_EQ(display(), QStringLiteral("7."));
    type(Qt::Key_Slash);
    type(Qt::Key_2);
    type(Qt::Key_Return);
    // 7 ÷ 2 is 3.5, and with SLD1 at 6 and SLD2 at 0 this rounds up to 4.
    EXPECT_EQ(display(), QStringLiteral("4.")) << "0 places, 5/4";
}

TEST_F(MainWindowTest, ZeroDivisionIsAMessage) {
    start();
    // The keys are 5 ÷ 0 =. The result is one message box, not a value on the display.
    for (const char* key : {"Command5", "Command17", "Command10", "Command14"}) {
        click(key);
    }
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].text, "ゼロ割!");
}

TEST_F(MainWindowTest, SwitchingLayoutKeepsTheCalculationAndSavesEachTime) {
    start();
    // The 7 + typed here is only finished at the end, by 2 =, to show that both layout switches
    // kept it.
    click("Command7");
    click("Command13");
    window->move(twips(600), twips(900));
    click("Command31");
    EXPECT_EQ(window->findChild<QPushButton*>("Command31")->text(), QStringLiteral("▼"));
    EXPECT_EQ(window->findChild<QPushButton*>("Command36")->text(), QStringLiteral("+/-"));
    EXPECT_EQ(window->frameGeometry().width(), twips(6080));
    // The search starts at index 4, past the comma ending the first field, so it finds the comma
    // before the layout field. In "600,900,1,,,,\r\n" it stops at index 7 and leaves ",1,,,,\r\n".
    EXPECT_EQ(settingsFile().substr(settingsFile().find(',', 4)), ",1,,,,\r\n");
    click("Command31");
    EXPECT_EQ(window->frameGeometry().width(), twips(3240));
    EXPECT_EQ(settingsFile().substr(settingsFile().find(',', 4)), ",0,,,,\r\n");
    click("Command2");
    click("Command14");
    // The 7 + survives both switches, so 2 = gives 9.
    EXPECT_EQ(display(), QStringLiteral("9."));
}

TEST_F(MainWindowTest, StartsInTheSavedLayoutAndPlace) {
    // This file is written before start, so the window opens at 1440,300 in the big layout.
    std::ofstream(app.folder.path() / "DIZOD.DAT", std::ios::binary) << "1440,300,1,a,,,\r\n";
    start();
    EXPECT_EQ(window->pos(), QPoint(twips(1440), twips(300)));
    EXPECT_EQ(window->findChild<QPushButton*>("Command31")->text(), QStringLiteral("▼"));
    EXPECT_TRUE(window->findChild<QLabel*>("Image1")->isVisible());
    EXPECT_FALSE(window->findChild<QLabel*>("Image2")->isVisible());
}

TEST_F(MainWindowTest, CopyPutsThePlainNumberOnTheClipboard) {
    start();
    const struct {
        std::vector<const char*> keys;
        const char* copied;
    } cases[] = {
        {{"Command1", "Command2", "Command3", "Command4", "Command11", "Command5"}, "1234.5"},
        {{}, "0"},
        {{"Command1", "Command17", "Command10", "Command13"}, "0"}, // ERROR! display
        {{"Command5", "Command36"}, "-5"},
        {{"Command11", "Command2", "Command5"}, "0.25"},
    };
    for (const auto& c : cases) {
        // Pressing Command26 before each case clears what the previous case left behind.
        click("Command26");
        for (const char* key : c.keys) {
            click(key);
        }
        trigger("M41");
        EXPECT_EQ(app.clipboard.text, c.copied) << display().toStdString();
        // Label17 repeats whatever was copied.
        EXPECT_EQ(label("Label17").toStdString(), c.copied);
    }
}

TEST_F(MainWindowTest, PasteTypesTheClipboardsNumberIntoTheEntry) {
    start();
    click("Command5");
    click("Command13"); // 5 +
    // The ▲ sign becomes a minus, and the grouping comma, the trailing 円 and the newline are
    // dropped. So 5 + -1,234.5 = gives -1,229.5.
    app.clipboard.text = "▲1,234.5円\n";
    type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(display(), QStringLiteral("-1,234.5"));
    click("Command14");
    EXPECT_EQ(display(), QStringLiteral("-1,229.5"));

    app.clipboard.text = "12";
    type(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(display(), QStringLiteral("12."));
    // A full-width ３ is accepted. Because M42 replaces the 12 entry, 3 × 4 = gives 12.
    app.clipboard.text = "３";
    trigger("M42"); // the copy menu's paste replaces the entry rather than extending it
    EXPECT_EQ(display(), QStringLiteral("3."));
    click("Command16");
    click("Command4");
    click("Command14");
    EXPECT_EQ(display(), QStringLiteral("12."));
    EXPECT_TRUE(app.sound.requests.empty());
}

TEST_F(MainWindowTest, PasteOfAnythingButOneNumberOnlyBeeps) {
    start();
    click("Command7");
    click("Command13");
    click("Command2"); // 7 + 2
    // None of these texts is taken as a number. Each beeps and leaves the entry at 2 with + still
    // pending.
    for (const char* text : {"", "1.2.3", "12 34", "1e5", "1\n2", "12345678901234"}) {
        app.clipboard.text = text;
        app.sound.requests.clear();
        trigger("M42");
        EXPECT_EQ(display(), QStringLiteral("2.")) << text;
        EXPECT_EQ(label("Label12"), QStringLiteral("＋")) << text;
        EXPECT_EQ(app.sound.requests, std::vector<std::string>{"beep"}) << text;
    }
    // 7 + 2 = still gives 9 after all the refused pastes.
    click("Command14");
    EXPECT_EQ(display(), QStringLiteral("9."));
}

TEST_F(MainWindowTest, ControlCCopiesTheDisplay) {
    start();
    click("Command4");
    click("Command11");
    click("Command5");
    type(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(app.clipboard.text, "4.5");
    // Ctrl+C copies without passing C on to the calculator as a clear key, so the entry stays 4.5.
    EXPECT_EQ(display(), QStringLiteral("4.5")) << "the copy key works no calculator key";
}

TEST_F(MainWindowTest, VersionWindowReturnEmptiesTheMemoryButKeepsItsSign) {
    start();
    click("Command6");
    click("Command20"); // M+
    QString platform;
    // The zero-delay timer only runs once the version dialog's modal loop has started inside
    // trigger. It reads the dialog, then presses its Command1 so that trigger can return.
    QTimer::singleShot(0, [&platform] {
        if (QWidget* version = QApplication::activeModalWidget()) {
            platform = version->findChild<QLabel*>("Label2")->text();
            QTest::mouseClick(version->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        }
    });
    trigger("M32");
    EXPECT_EQ(platform, QStringLiteral("For Linux"));
    // Label2 still shows memory, yet RM recalls 0, so only the amount was emptied.
    EXPECT_EQ(label("Label2"), QStringLiteral("memory"));
    click("Command22"); // RM
    EXPECT_EQ(display(), QStringLiteral("0."));
}

TEST_F(MainWindowTest, OpeningAToolClearsAllAndReplacesTheWindow) {
    start();
    // The keys are 6, M+ and =, leaving a memory and a grand total to be cleared.
    click("Command6");
    click("Command20");
    click("Command14");
    QPointer<VIZadivu> old = window;
    click("Command29");
    // The old window is destroyed by a deferred delete, so the posted deletions have to be run
    // before the QPointer can turn null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    QWidget* tool = shownWindow(QStringLiteral("HIZUKE"));
    ASSERT_TRUE(tool);
    app.context.navigator.navigate(tool, "VIZadivu");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Coming back from the tool builds a new VIZadivu, which the helpers must use from now on.
    window = qobject_cast<VIZadivu*>(shownWindow(QStringLiteral("VIZadivu")));
    ASSERT_TRUE(window);
    EXPECT_EQ(display(), QStringLiteral("0."));
    click("Command22"); // RM: the memory is empty
    EXPECT_EQ(display(), QStringLiteral("0."));
    click("Command32"); // GT: the grand total is empty
    EXPECT_EQ(display(), QStringLiteral("0."));
}

TEST_F(MainWindowTest, TaxMenuWorksTheEngineAndKeepsTheRate) {
    start();
    // 1000 with the tax item at the default rate of 10 gives 1,100.
    for (const char* key : {"Command1", "Command10", "Command10", "Command10"}) {
        click(key);
    }
    trigger("M51");
    EXPECT_EQ(display(), QStringLiteral("1,100."));
    EXPECT_EQ(label("Label12"), QStringLiteral("税込"));
    EXPECT_TRUE(window->findChild<QAction*>("M53")->isChecked());

    // M54 sets the rate to 8, stores it on the shared desk and writes it to ZEIRITU.DAT at once.
    trigger("M54");
    EXPECT_EQ(desk.taxRate, 8);
    EXPECT_EQ(readWholeFile(app.folder.path() / "ZEIRITU.DAT").bytes, "8\r\n");
    EXPECT_TRUE(window->findChild<QAction*>("M54")->isChecked());
    click("Command14");
    trigger("M52");
    // Removing tax at 8 from 1100 gives 1100 ÷ 1.08 = 1018.518518…, shown to eight places.
    EXPECT_EQ(display(), QStringLiteral("1,018.51851851"));

    // The display's pop-up menu offers the same two keys.
    const QList<QAction*> popup = window->findChild<QMenu*>("DisplayMenu")->actions();
    EXPECT_TRUE(popup.contains(window->findChild<QAction*>("M51")));
    EXPECT_TRUE(popup.contains(window->findChild<QAction*>("M52")));

    // On an error display the keys beep.
    for (const char* key : {"Command5", "Command17", "Command10", "Command13"}) {
        click(key);
    }
    const QString error = display();
    trigger("M51");
    EXPECT_EQ(display(), error);
    EXPECT_EQ(app.sound.requests, std::vector<std::string>{"beep"});
}

TEST_F(MainWindowTest, PricingMenuAndShortcutsWorkTheKeys) {
    start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // 1200 is given as cost, and then 2000 as price gives a margin rate of (2000 − 1200) ÷ 2000 =
    // 40 %. Pressing the price key again gives the margin, 800.
    for (int key : {Qt::Key_1, Qt::Key_2, Qt::Key_0, Qt::Key_0}) {
        type(key);
    }
    type(Qt::Key_G, Qt::ControlModifier); // 原価
    EXPECT_EQ(label("Label12"), QStringLiteral("原価"));
    for (int key : {Qt::Key_2, Qt::Key_0, Qt::Key_0, Qt::Key_0}) {
        type(key);
    }
    type(Qt::Key_B, Qt::ControlModifier); // 売価
    EXPECT_EQ(display(), QStringLiteral("40."));
    EXPECT_EQ(label("Label12"), QStringLiteral("粗利率"));
    type(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(display(), QStringLiteral("800."));
    EXPECT_EQ(label("Label12"), QStringLiteral("粗利"));
    EXPECT_EQ(roll.size(), 4u);

    for (const char* key : {"Command2", "Command5"}) {
        click(key);
    }
    trigger("M63"); // 粗利率
    for (const char* key : {"Command2", "Command10"}) {
        click(key);
    }
    type(Qt::Key_R, Qt::ControlModifier); // 粗利率 again replaces what it holds
    EXPECT_EQ(label("Label12"), QStringLiteral("粗利率"));
    // A cost of 2000 at the held margin rate of 20 gives a price of 2000 ÷ (1 − 0.20) = 2,500.
    for (const char* key : {"Command2", "Command10", "Command10", "Command10"}) {
        click(key);
    }
    trigger("M61"); // 原価
    EXPECT_EQ(display(), QStringLiteral("2,500."));
    EXPECT_EQ(label("Label12"), QStringLiteral("売価"));
    click("Command12"); // C
    click("Command9");
    trigger("M62");
    EXPECT_EQ(label("Label12"), QStringLiteral("売価")) << "C emptied what was held";

    const std::pair<const char*, QKeySequence> items[] = {
        {"M61", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"M62", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"M63", QKeySequence(Qt::CTRL | Qt::Key_R)},
    };
    const QList<QAction*> popup = window->findChild<QMenu*>("DisplayMenu")->actions();
    for (const auto& [name, shortcut] : items) {
        auto* item = window->findChild<QAction*>(name);
        EXPECT_EQ(item->shortcut(), shortcut) << name;
        EXPECT_TRUE(popup.contains(item)) << name;
    }
    EXPECT_EQ(window->findChild<QMenu*>("M6")->title(), QStringLiteral("利益計算(&P)"));
}

// Every shortcut of the window is its own, and none takes a key the keyboard table gives
// the calculator (the table looks at no modifier, so Ctrl+P would be "％").
TEST_F(MainWindowTest, ShortcutsAreUniqueAndLeaveTheKeyTableAlone) {
    start();
    // seen collects each shortcut so that a second action using the same key is reported.
    QSet<QKeySequence> seen;
    for (QAction* action : window->findChildren<QAction*>()) {
        const QKeySequence shortcut = action->shortcut();
        if (shortcut.isEmpty()) {
            continue;
        }
        EXPECT_FALSE(seen.contains(shortcut)) << shortcut.toString().toStdString();
        seen.insert(shortcut);
        // Only the first key of each sequence is turned into a key event and mapped through the
        // keyboard table, which must find no calculator key for it.
        const QKeyCombination combination = shortcut[0];
        const QKeyEvent event(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        EXPECT_FALSE(deskKeyForVirtualKey(windowsKeyCode(event)))
            << shortcut.toString().toStdString();
    }
    // The lower bound stops the test passing when the window has no shortcuts at all.
    EXPECT_GE(seen.size(), 10);
}

TEST_F(MainWindowTest, OtherRateDialogRefusesWhatIsNoRate) {
    start();
    // The answer is scheduled before trigger opens the modal dialog. If Command1 refuses the text
    // and the dialog stays open, it is rejected so that trigger returns.
    const auto answer = [this](const char* text) {
        QTimer::singleShot(0, [this, text] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->findChild<QLineEdit*>("Text1")->setText(QString::fromUtf8(text));
            QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
    };
    // A rate of 100 is refused with a message. The rate stays 10, no file is written and M53 stays
    // checked.
    answer("100");
    trigger("M55");
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_TRUE(app.messages.shown[0].text.ends_with("！"));
    EXPECT_EQ(desk.taxRate, 10);
    EXPECT_FALSE(std::filesystem::exists(app.folder.path() / "ZEIRITU.DAT"));
    EXPECT_TRUE(window->findChild<QAction*>("M53")->isChecked());

    // A rate of 12.5, which no fixed item offers, is kept exactly as typed and checks M55.
    answer("12.5");
    trigger("M55");
    EXPECT_EQ(desk.taxRate, 12.5);
    EXPECT_EQ(readWholeFile(app.folder.path() / "ZEIRITU.DAT").bytes, "12.5\r\n");
    EXPECT_TRUE(window->findChild<QAction*>("M55")->isChecked());
}

TEST_F(MainWindowTest, UnreadableRateFileIsSetAsideAndTheUserTold) {
    ASSERT_TRUE(writeFileAtomically(app.folder.path() / "ZEIRITU.DAT", "abc\r\n"));
    // A rate already on the desk does not survive a rate file that cannot be read; start resets it
    // to 10.
    desk.taxRate = 8;
    start();
    EXPECT_EQ(desk.taxRate, 10);
    EXPECT_TRUE(window->findChild<QAction*>("M53")->isChecked());
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_NE(app.messages.shown[0].text.find("ZEIRITU.DAT"), std::string::npos);
    // Exactly one renamed copy must exist, and it must hold the original bytes.
    int keptFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(app.folder.path())) {
        if (entry.path().filename().string().starts_with("ZEIRITU.DAT.unreadable-")) {
            ++keptFiles;
            EXPECT_EQ(readWholeFile(entry.path()).bytes, "abc\r\n");
        }
    }
    EXPECT_EQ(keptFiles, 1);
    trigger("M54");
    EXPECT_EQ(desk.taxRate, 8);
    EXPECT_EQ(readWholeFile(app.folder.path() / "ZEIRITU.DAT").bytes, "8\r\n");
}

TEST_F(MainWindowTest, FailedRateSaveSaysSoAndKeepsTheRate) {
    // A folder placed at the file's path makes every save of the rate fail.
    std::filesystem::create_directory(app.folder.path() / "ZEIRITU.DAT");
    start();
    // Messages from start are cleared so that only the failed save is counted.
    app.messages.shown.clear();
    trigger("M54");
    EXPECT_EQ(desk.taxRate, 10);
    EXPECT_TRUE(window->findChild<QAction*>("M53")->isChecked());
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_TRUE(app.messages.shown[0].text.ends_with("！"));
}

TEST_F(MainWindowTest, RollCopiesAndGivesItsNumbersBack) {
    start();
    // The keys 12 + 3 = leave three lines on the roll: 12 +, 3 = and 15 *.
    for (const char* key : {"Command1", "Command2", "Command13", "Command3", "Command14"}) {
        click(key);
    }
    trigger("M58");
    QWidget* rollWindow = shownWindow(QStringLiteral("KIROKU"));
    ASSERT_TRUE(rollWindow);
    EXPECT_EQ(rollWindow->windowTitle(), QStringLiteral("計算の記録"));
    auto* list = rollWindow->findChild<QListView*>("List1");
    ASSERT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(list->model()->index(2, 0).data().toString(), QStringLiteral("15 *"));

    QTest::mouseClick(rollWindow->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(app.clipboard.text, "12\t+\n3\t=\n15\t*\n");
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Select);
    QTest::mouseClick(rollWindow->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(app.clipboard.text, "12\t+\n");

    // It stands beside the calculator in either layout.
    EXPECT_FALSE(rollWindow->frameGeometry().intersects(window->frameGeometry()));
    click("Command31");
    EXPECT_FALSE(rollWindow->frameGeometry().intersects(window->frameGeometry()));
    click("Command31");

    // A new line arrives while the window is open.
    click("Command13");
    EXPECT_EQ(list->model()->rowCount(), 4);

    // A double-click puts the number in as typed: the next digit extends it.
    QApplication::processEvents();
    const QRect line = list->visualRect(list->model()->index(1, 0));
    ASSERT_FALSE(line.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(display(), QStringLiteral("3."));
    // The 15 + left pending earlier takes the recalled 3, so = gives 18.
    click("Command14");
    EXPECT_EQ(display(), QStringLiteral("18."));

    // Enter on the current line does the same; Escape closes the window.
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(display(), QStringLiteral("12."));
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(rollWindow->isVisible());
    trigger("M58");
    rollWindow = shownWindow(QStringLiteral("KIROKU"));
    ASSERT_TRUE(rollWindow);
    list = rollWindow->findChild<QListView*>("List1");

    // With the confirmation answered no, the six lines stay. With yes, the window's list and the
    // shared roll are both emptied.
    app.messages.answer = false;
    QTest::mouseClick(rollWindow->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_EQ(list->model()->rowCount(), 6);
    app.messages.answer = true;
    QTest::mouseClick(rollWindow->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_EQ(roll.size(), 0u);
}

TEST_F(MainWindowTest, RollOutlivesAVisitToAnotherTool) {
    start();
    // The keys 7 + 2 = are followed by a visit to HIZUKE, which closes the roll window.
    for (const char* key : {"Command7", "Command13", "Command2", "Command14"}) {
        click(key);
    }
    trigger("M58");
    click("Command29");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shownWindow(QStringLiteral("KIROKU")));
    app.context.navigator.navigate(shownWindow(QStringLiteral("HIZUKE")), "VIZadivu");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = qobject_cast<VIZadivu*>(shownWindow(QStringLiteral("VIZadivu")));
    ASSERT_TRUE(window);
    trigger("M58");
    auto* list = shownWindow(QStringLiteral("KIROKU"))->findChild<QListView*>("List1");
    // The roll lives in the fixture's DeskRoll, not in the window, so all four lines come back
    // when the new window opens it.
    ASSERT_EQ(list->model()->rowCount(), 4);
    EXPECT_EQ(list->model()->index(3, 0).data().toString(), QStringLiteral("----"));
}

TEST_F(MainWindowTest, MissingToolsStayDisabled) {
    start();
    // HIZUKE is the only tool registered in SetUp, and its button and menu item are the ones
    // enabled.
    EXPECT_TRUE(window->findChild<QPushButton*>("Command29")->isEnabled());
    EXPECT_TRUE(window->findChild<QAction*>("M12")->isEnabled());
    EXPECT_FALSE(window->findChild<QPushButton*>("Command30")->isEnabled());
    EXPECT_FALSE(window->findChild<QAction*>("M14")->isEnabled());
}

TEST_F(MainWindowTest, ManualThatCannotOpenIsReported) {
    start();
    app.documents.succeeds = false;
    click("Command28");
    ASSERT_EQ(app.documents.opened.size(), 1u);
    // The manual is looked for in the app folder. Because opening fails, a message reports it.
    EXPECT_EQ(app.documents.opened[0], (app.folder.path() / "ZIDURIRODE.pdf").string());
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_NE(app.messages.shown[0].text.find("マニュアルを開けませんでした！"), std::string::npos);
}

TEST_F(MainWindowTest, OffSavesAPositionOnTheScreen) {
    start();
    // OFF writes 0,0 for a window moved far off the screen.
    window->move(-5000, -5000);
    click("Command25");
    EXPECT_EQ(settingsFile(), "0,0,0,,,,\r\n");
}

TEST_F(MainWindowTest, ControlQEndsAsTheEndItemDoes) {
    start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->move(-5000, -5000);
    type(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(settingsFile(), "0,0,0,,,,\r\n");
}

// The offscreen test platform has one screen; every place below is measured against it.
QRect screenArea() {
    // Every place is measured against the primary screen's available area, which leaves out any
    // panels.
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST_F(MainWindowTest, EveryLayoutStaysOnTheScreenAndOffStoresThePlaceShown) {
    // Saved near the bottom-right corner, in the big layout, or where no screen is now.
    const QRect area = screenArea();
    const QPoint corner(area.right() - 40, area.bottom() - 40);
    const struct {
        QPoint saved;
        int layout;
    } cases[] = {{corner, 1}, {corner, 0}, {{-30000, 40000}, 0}, {{area.width() * 3, 10}, 1}};
    for (const auto& c : cases) {
        std::ofstream(app.folder.path() / "DIZOD.DAT", std::ios::binary)
            << pixelsToTwips(c.saved.x()) << "," << pixelsToTwips(c.saved.y()) << "," << c.layout
            << ",,,,\r\n";
        // Whatever place was saved, the whole frame must end up on the screen.
        start();
        EXPECT_TRUE(area.contains(window->frameGeometry())) << c.saved.x() << "," << c.saved.y();
        const QPoint shown = window->pos();
        click("Command25");
        // OFF must write back the place actually shown, converted to the file's units, along with
        // the unchanged layout.
        EXPECT_EQ(settingsFile(), std::to_string(static_cast<int>(pixelsToTwips(shown.x()))) + "," +
                                      std::to_string(static_cast<int>(pixelsToTwips(shown.y()))) +
                                      "," + std::to_string(c.layout) + ",,,,\r\n");
        // The window is deleted so that the next case's start builds a new one from the file just
        // written.
        deleteAllWindows();
    }
}

TEST_F(MainWindowTest, GrowingLayoutNearTheCornerStaysOnTheScreenAndSavesThatPlace) {
    start();
    const QRect area = screenArea();
    // The small window is placed with its frame at the bottom-right corner. Growing to the big
    // layout must pull it back onto the screen, and the saved first field must match the new x.
    window->move(area.right() - window->frameGeometry().width(),
                 area.bottom() - window->frameGeometry().height());
    click("Command31");
    EXPECT_TRUE(area.contains(window->frameGeometry()));
    const std::string saved = settingsFile();
    EXPECT_EQ(readLeadingNumber(saved), pixelsToTwips(window->pos().x()));
    click("Command31");
    EXPECT_TRUE(area.contains(window->frameGeometry()));
}

TEST_F(MainWindowTest, BothLayoutsHaveRoomForEveryControl) {
    start();
    // Label17 and Text1 get allowances in the layout checks; every other control must fit.
    const LayoutAllowances allowed{{}, {"Label17", "Text1"}};
    for (const char* layout : {"small", "big"}) {
        expectTidyLayout(window, layout, allowed);
        click("Command31");
    }
}

// Every menu item shows its whole caption in either layout, also when the desktop's theme
// gives menus a type of its own, as qt6ct does.
TEST_F(MainWindowTest, MenuItemsShowTheirWholeCaptions) {
    const QFont menuFont = QApplication::font("QMenu");
    // The check runs twice, once with the application's own menu font and once with a fixed
    // 12-point font.
    for (const QFont& font : {menuFont, QFont(QStringLiteral("DejaVu Sans"), 12)}) {
        QApplication::setFont(font, "QMenu");
        start();
        for (const char* layout : {"small", "big"}) {
            for (const std::string& fault : cutMenuItems(window)) {
                ADD_FAILURE() << layout << " layout, " << font.family().toStdString() << ": "
                              << fault;
            }
            click("Command31");
        }
        deleteAllWindows();
    }
    // The menu font is put back so the tests that follow see the default.
    QApplication::setFont(menuFont, "QMenu");
}

TEST_F(MainWindowTest, AnUnreadableSettingsFileIsSetAsideAndTheUserIsTold) {
    // Infinite and huge coordinates make the file unusable. It is renamed with its bytes
    // unchanged, and the message names the new file.
    std::ofstream(app.folder.path() / "DIZOD.DAT", std::ios::binary) << "inf,1e300,0,,,,\r\n";
    start();
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_NE(app.messages.shown[0].text.find("DIZOD.DAT.unreadable-20261212-090000"),
              std::string::npos);
    EXPECT_EQ(*readWholeFile(app.folder.path() / "DIZOD.DAT.unreadable-20261212-090000").bytes,
              "inf,1e300,0,,,,\r\n");
    click("Command25");
    // OFF writes a new DIZOD.DAT, which loadSettings can read.
    EXPECT_TRUE(loadSettings(app.folder.path() / "DIZOD.DAT")) << "OFF writes a new file";
}

TEST_F(MainWindowTest, SettingsThatCannotBeSavedSaySo) {
    start();
    // After start, a folder takes the file's place, so both the layout switch and OFF fail to save
    // and each reports it.
    putFolderInPlaceOf(app.folder.path() / "DIZOD.DAT");
    click("Command31");
    click("Command25");
    ASSERT_EQ(app.messages.shown.size(), 2u);
    for (const auto& shown : app.messages.shown) {
        EXPECT_EQ(shown.text, "ウィンドウの位置を保存できませんでした！");
    }
}

TEST_F(MainWindowTest, CloseBoxSavesNothing) {
    start();
    // Only the default line written by start remains; moving the window and closing it by the
    // close box write nothing.
    window->move(twips(2000), twips(2000));
    window->close();
    EXPECT_EQ(settingsFile(), "120,120,0,,,,\r\n");
}

} // namespace
} // namespace vizadivu
