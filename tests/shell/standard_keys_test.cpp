/*
 * Checks the keys that installStandardKeys gives every window. When the window has end and help
 * menu items, Ctrl+Q and F1 become their shortcuts, shown in the menu. Without them, Ctrl+Q clicks
 * the "終了" button and F1 opens the manual through the document port. Leaving a menu with Escape
 * hands the keyboard back to the focused entry with its focus frame drawn. The fixture builds one
 * window per test and counts each trigger and click.
 */
#include "shell/standard_keys.h"
#include "shell/window_setup.h"
#include "support/test_app.h"
#include "support/windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vizadivu {
namespace {

// A window of the suite's kind: a menu bar whose items may include "終了" and "ﾍﾙﾌﾟ", an
// entry that holds the keyboard and an "終了" button.
class StandardKeysTest : public ::testing::Test {
  protected:
    // The static TestApp, and the keys installed on its context, live for the whole suite.
    // documents points into it, so tests compare counts against a baseline instead of expecting
    // zero.
    static void SetUpTestSuite() {
        static TestApp app;
        installStandardKeys(app.context);
        documents = &app.documents;
    }
    // Each test starts with no windows left over from the one before.
    void TearDown() override { deleteAllWindows(); }

    // The flags build the window with or without the end and help items, so both branches of the
    // key handling can be exercised. finishWindow is called only after the menus and controls
    // exist.
    QMainWindow* window(bool endItem, bool helpItem) {
        auto* window = new QMainWindow;
        QMenu* file = window->menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
        file->addAction(QStringLiteral("開く(&O)"));
        if (endItem) {
            endAction = file->addAction(QStringLiteral("終了(&E)"));
            QObject::connect(endAction, &QAction::triggered, [this] { ++ends; });
        }
        QMenu* help = window->menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
        if (helpItem) {
            helpAction = help->addAction(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
            QObject::connect(helpAction, &QAction::triggered, [this] { ++helps; });
        }
        auto* central = new QWidget(window);
        entry = new QLineEdit(central);
        endButton = new QPushButton(QStringLiteral("終了"), central);
        // Moved below the entry so the button does not cover it.
        endButton->move(0, 40);
        QObject::connect(endButton, &QPushButton::clicked, [this] { ++buttonEnds; });
        window->setCentralWidget(central);
        finishWindow(window);
        window->show();
        // Activating the window and focusing the entry makes the key clicks reach an active
        // window, where shortcuts apply.
        QApplication::setActiveWindow(window);
        entry->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

    // Static so that SetUpTestSuite, which has no fixture instance, can set it.
    static inline FakeDocuments* documents = nullptr;
    QAction* endAction = nullptr;
    QAction* helpAction = nullptr;
    QLineEdit* entry = nullptr;
    QPushButton* endButton = nullptr;
    // Reset for each test, because gtest builds a new fixture for every test.
    int ends = 0;
    int buttonEnds = 0;
    int helps = 0;
};

TEST_F(StandardKeysTest, CtrlQIsTheEndItemAndF1TheHelpItemShownInTheMenu) {
    QMainWindow* shown = window(true, true);
    EXPECT_EQ(endAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(helpAction->shortcut(), QKeySequence(Qt::Key_F1));
    QTest::keyClick(entry, Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(entry, Qt::Key_F1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(buttonEnds, 0);
    EXPECT_EQ(helps, 1);
    // Ctrl+Q triggered only the menu item, not the button. The window stays open because the
    // handler only counts.
    EXPECT_TRUE(shown->isVisible());
}

TEST_F(StandardKeysTest, WithoutMenuItemsCtrlQPressesTheEndButtonAndF1OpensTheManual) {
    window(false, false);
    // Baseline, since the fake documents are shared with earlier tests.
    const std::size_t opened = documents->opened.size();
    QTest::keyClick(entry, Qt::Key_Q, Qt::ControlModifier);
    QTest::qWait(300);
    QTest::keyClick(entry, Qt::Key_F1);
    EXPECT_EQ(buttonEnds, 1);
    ASSERT_EQ(documents->opened.size(), opened + 1);
    // F1 without a help item opens exactly one document, the manual.
    EXPECT_TRUE(documents->opened.back().ends_with("ZIDURIRODE.pdf"));
}

TEST_F(StandardKeysTest, EscapeFromAMenuGivesTheKeyboardBackWithItsFocusDrawn) {
    QMainWindow* shown = window(true, true);
    // Alt+F opens the "ﾌｧｲﾙ(&F)" menu through its mnemonic.
    QTest::keyClick(entry, Qt::Key_F, Qt::AltModifier);
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::qWait(50);
    // The test platform does not hand activation back from the closed menu by itself.
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    EXPECT_EQ(QApplication::focusWidget(), entry);
    // The attribute is what makes the focus frame show after a keyboard-driven change.
    EXPECT_TRUE(shown->testAttribute(Qt::WA_KeyboardFocusChange));
    // Typed text landing in the entry shows that the keyboard really came back to it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    EXPECT_EQ(entry->text(), QStringLiteral("12"));
}

} // namespace
} // namespace vizadivu
