#include "calc/desk_shared_state.h"
#include "calc/vizadivu_window.h"
#include "common/atomic_file.h"
#include "shell/window_setup.h"
#include "support/test_app.h"
#include "support/windows.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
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
    void SetUp() override {
        app.context.navigator.registerWindow(
            "VIZadivu", [this](AppContext& context) { return new VIZadivu(context, desk); });
        app.context.navigator.registerWindow("HIZUKE", [](AppContext&) {
            auto* tool = new QWidget;
            tool->setObjectName(QStringLiteral("HIZUKE"));
            return tool;
        });
    }
    void TearDown() override { deleteAllWindows(); }

    VIZadivu* start() {
        window = static_cast<VIZadivu*>(app.context.navigator.show("VIZadivu"));
        return window;
    }
    QString display() const { return window->findChild<QLabel*>("Label1")->text(); }
    QString label(const char* name) const { return window->findChild<QLabel*>(name)->text(); }
    void click(const char* name) {
        QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->findChild<QLineEdit*>("Text1"), static_cast<Qt::Key>(key),
                        modifiers);
    }
    void trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }
    std::string settingsFile() const {
        return *readWholeFile(app.folder.path() / "DIZOD.DAT").bytes;
    }

    TestApp app;
    DeskSharedState desk;
    VIZadivu* window = nullptr;
};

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
    EXPECT_TRUE(window->findChild<QLineEdit*>("Text1")->hasFocus() ||
                QApplication::focusWidget() == nullptr);
}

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
    type(Qt::Key_Delete); // CA
    EXPECT_EQ(display(), QStringLiteral("0."));
    EXPECT_EQ(label("Label2"), QString());
    EXPECT_EQ(label("Label13"), QString());

    type(Qt::Key_2);
    type(Qt::Key_0);
    type(Qt::Key_0);
    type(Qt::Key_Asterisk, Qt::ShiftModifier);
    type(Qt::Key_1);
    type(Qt::Key_5);
    type(Qt::Key_P); // %
    EXPECT_EQ(display(), QStringLiteral("30."));
}

TEST_F(MainWindowTest, ZeroDivisionIsAMessage) {
    start();
    for (const char* key : {"Command5", "Command17", "Command10", "Command14"}) {
        click(key);
    }
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_EQ(app.messages.shown[0].text, "ゼロ割!");
}

TEST_F(MainWindowTest, SwitchingLayoutKeepsTheCalculationAndSavesEachTime) {
    start();
    click("Command7");
    click("Command13");
    window->move(twips(600), twips(900));
    click("Command31");
    EXPECT_EQ(window->findChild<QPushButton*>("Command31")->text(), QStringLiteral("▼"));
    EXPECT_EQ(window->findChild<QPushButton*>("Command36")->text(), QStringLiteral("+/-"));
    EXPECT_EQ(window->frameGeometry().width(), twips(6080));
    EXPECT_EQ(settingsFile().substr(settingsFile().find(',', 4)), ",1,,,,\r\n");
    click("Command31");
    EXPECT_EQ(window->frameGeometry().width(), twips(3240));
    EXPECT_EQ(settingsFile().substr(settingsFile().find(',', 4)), ",0,,,,\r\n");
    click("Command2");
    click("Command14");
    EXPECT_EQ(display(), QStringLiteral("9."));
}

TEST_F(MainWindowTest, StartsInTheSavedLayoutAndPlace) {
    std::ofstream(app.folder.path() / "DIZOD.DAT", std::ios::binary) << "1440,2880,1,a,,,\r\n";
    start();
    EXPECT_EQ(window->pos(), QPoint(twips(1440), twips(2880)));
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
        click("Command26");
        for (const char* key : c.keys) {
            click(key);
        }
        trigger("M41");
        EXPECT_EQ(app.clipboard.text, c.copied) << display().toStdString();
        EXPECT_EQ(label("Label17").toStdString(), c.copied);
    }
}

TEST_F(MainWindowTest, VersionWindowReturnEmptiesTheMemoryButKeepsItsSign) {
    start();
    click("Command6");
    click("Command20"); // M+
    QTimer::singleShot(0, [] {
        if (QWidget* version = QApplication::activeModalWidget()) {
            QTest::mouseClick(version->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        }
    });
    trigger("M32");
    EXPECT_EQ(label("Label2"), QStringLiteral("memory"));
    click("Command22"); // RM
    EXPECT_EQ(display(), QStringLiteral("0."));
}

TEST_F(MainWindowTest, OpeningAToolClearsAllAndReplacesTheWindow) {
    start();
    click("Command6");
    click("Command20");
    click("Command14");
    QPointer<VIZadivu> old = window;
    click("Command29");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    QWidget* tool = shownWindow(QStringLiteral("HIZUKE"));
    ASSERT_TRUE(tool);
    app.context.navigator.navigate(tool, "VIZadivu");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = qobject_cast<VIZadivu*>(shownWindow(QStringLiteral("VIZadivu")));
    ASSERT_TRUE(window);
    EXPECT_EQ(display(), QStringLiteral("0."));
    click("Command22"); // RM: the memory is empty
    EXPECT_EQ(display(), QStringLiteral("0."));
    click("Command32"); // GT: the grand total is empty
    EXPECT_EQ(display(), QStringLiteral("0."));
}

TEST_F(MainWindowTest, MissingToolsStayDisabled) {
    start();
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
    EXPECT_EQ(app.documents.opened[0], (app.folder.path() / "ZIDURIRODE.pdf").string());
    ASSERT_EQ(app.messages.shown.size(), 1u);
    EXPECT_NE(app.messages.shown[0].text.find("マニュアルを開けませんでした！"), std::string::npos);
}

TEST_F(MainWindowTest, OffSavesAPositionOnTheScreen) {
    start();
    window->move(-5000, -5000);
    click("Command25");
    EXPECT_EQ(settingsFile(), "0,0,0,,,,\r\n");
}

TEST_F(MainWindowTest, CloseBoxSavesNothing) {
    start();
    window->move(twips(2000), twips(2000));
    window->close();
    EXPECT_EQ(settingsFile(), "120,120,0,,,,\r\n");
}

} // namespace
} // namespace vizadivu
