/*
 * Renders every window of the suite in each state a person can bring it to, under both the style's
 * standard palette and a dark desktop palette. The test fails once for each text whose contrast
 * against what it is drawn on is too low. kStates lists the states as functions that open and
 * drive a window through a fresh Suite, and allCases pairs each state with light and dark. The
 * parameterised test shows the window, waits until it is exposed and reports every line that
 * lowContrastTexts returns.
 */
#include "calc/tax_rate_dialog.h"
#include "shell/ver_window.h"
#include "suite_windows.h"
#include "support/contrast_checks.h"
#include "support/test_app.h"
#include "support/windows.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <functional>
#include <gtest/gtest.h>

namespace vizadivu {
namespace {

// Every window of the suite, over a fake application, opened by its name as the program
// opens it.
class Suite {
  public:
    Suite() {
        // No desktop notifications from a developer's session while the tests run.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        // 13 × 3,600,000 ms after midnight is 13:00, which the alarm state below builds on.
        app.clock.set({2024, 5, 1}, 13 * 3'600'000);
        // Registers every window with the navigator, so open can show one by name.
        registerSuiteWindows(app.context.navigator, values);
    }
    QWidget* open(const char* name) { return app.context.navigator.show(name); }

    TestApp app;
    ToolValues values;
};

// A missing control is reported as a failure, and nullptr is still returned, so the caller fails
// at the use.
template <typename Control> Control* find(QWidget* window, const char* name) {
    auto* control = window->findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

void click(QWidget* window, const char* name) {
    find<QPushButton>(window, name)->click();
}

void type(QWidget* window, const char* box, const QString& text) {
    auto* edit = find<QLineEdit>(window, box);
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(edit, text);
    // Return commits the entry. typeOnly leaves it out for boxes that a button reads later.
    QTest::keyClick(edit, Qt::Key_Return);
}

// The window that a menu item of `window` opens.
QWidget* trigger(QWidget* window, const char* action, const char* opened) {
    find<QAction>(window, action)->trigger();
    // The new window is looked up by its name among the shown windows, not taken from the action.
    return shownWindow(QLatin1String(opened));
}

void typeOnly(QWidget* window, const char* box, const QString& text) {
    auto* edit = find<QLineEdit>(window, box);
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(edit, text);
}

// Runs a window's timer once, as its interval would.
void fire(QWidget* window, const char* timer) {
    // Only a running timer is fired. Sending a QTimerEvent with its own id runs its timeout at
    // once instead of waiting out the interval.
    if (auto* found = find<QTimer>(window, timer); found && found->isActive()) {
        QTimerEvent event(found->timerId());
        QCoreApplication::sendEvent(found, &event);
    }
}

// A window in one of its states, as a person sees it.
struct WindowState {
    const char* name;
    std::function<QWidget*(Suite&)> open;
};

// Each entry builds its state in a new Suite, so no state depends on another.
const WindowState kStates[] = {
    {"CalculatorSmall", [](Suite& s) { return s.open("VIZadivu"); }},
    {"CalculatorBig",
     [](Suite& s) {
         QWidget* w = s.open("VIZadivu");
         click(w, "Command31");
         return w;
     }},
    {"CalculatorError",
     [](Suite& s) {
         QWidget* w = s.open("VIZadivu");
         // These four keys, in this order, leave the calculator showing its error.
         for (const char* key : {"Command1", "Command17", "Command10", "Command14"}) {
             click(w, key);
         }
         return w;
     }},
    {"Version", [](Suite& s) -> QWidget* { return new VER(s.open("VIZadivu")); }},
    {"Roll", [](Suite& s) { return trigger(s.open("VIZadivu"), "M58", "KIROKU"); }},
    {"TaxRate",
     [](Suite& s) -> QWidget* {
         return new TaxRateDialog(10, s.app.messages, s.open("VIZadivu"));
     }},
    {"Formula", [](Suite& s) { return s.open("SUUSIKI"); }},
    {"FormulaError",
     [](Suite& s) {
         QWidget* w = s.open("SUUSIKI");
         // Division by zero puts the formula window into its error display.
         type(w, "Text2", QStringLiteral("1/0"));
         return w;
     }},
    {"Date", [](Suite& s) { return s.open("HIZUKE"); }},
    {"DateWorkedOut",
     [](Suite& s) {
         QWidget* w = s.open("HIZUKE");
         type(w, "Text1", QStringLiteral("20240101"));
         type(w, "Text2", QStringLiteral("20240301"));
         return w;
     }},
    {"BusinessDays",
     [](Suite& s) { return trigger(s.open("HIZUKE"), "MenuBusinessDays", "EIGYOBI"); }},
    {"BusinessDaysWorkedOut",
     [](Suite& s) {
         QWidget* w = trigger(s.open("HIZUKE"), "MenuBusinessDays", "EIGYOBI");
         // Each half is filled in and worked out by its own button, so both results are on show.
         typeOnly(w, "FromDate", QStringLiteral("20240426"));
         typeOnly(w, "ToDate", QStringLiteral("20240507"));
         click(w, "CountButton");
         typeOnly(w, "StartDate", QStringLiteral("20240426"));
         typeOnly(w, "BusinessDayCount", QStringLiteral("5"));
         click(w, "ReachButton");
         return w;
     }},
    {"Tape", [](Suite& s) { return s.open("KASAN"); }},
    {"TapeWithRows",
     [](Suite& s) {
         QWidget* w = s.open("KASAN");
         // Two entries leave two rows on the tape.
         type(w, "Text1", QStringLiteral("1200"));
         type(w, "Text1", QStringLiteral("-300"));
         return w;
     }},
    {"TimerMenu", [](Suite& s) { return s.open("MENU"); }},
    {"NoticeAlarms", [](Suite& s) { return s.open("TM1"); }},
    {"NoticeAlarmRinging",
     [](Suite& s) {
         QWidget* w = s.open("TM1");
         find<QLineEdit>(w, "Text6")->setText(QStringLiteral("会議室Bで定例"));
         // The alarm is set two seconds after the clock's 13:00. The 25 ticks of 100 ms reach 2.5
         // s past it, with both timers fired on each tick, so it rings and blinks.
         type(w, "Text1", QStringLiteral("13.00.02"));
         // Both phases of the blink: red and light green, then white.
         for (int tick = 0; tick < 25; ++tick) {
             s.app.clock.advance(100);
             fire(w, "Timer1");
             fire(w, "Timer2");
         }
         return w;
     }},
    {"Countdown", [](Suite& s) { return s.open("TM2"); }},
    {"CountdownRunning",
     [](Suite& s) {
         QWidget* w = s.open("TM2");
         // Starts a five-unit countdown and moves the clock one second on, so the window shows it
         // running.
         typeOnly(w, "Text3", QStringLiteral("5"));
         click(w, "Command1");
         s.app.clock.advance(1000);
         fire(w, "Timer1");
         return w;
     }},
    {"Stopwatch", [](Suite& s) { return s.open("STOPW"); }},
    {"LargeClock", [](Suite& s) { return s.open("BIG"); }},
    {"SoundSources", [](Suite& s) { return s.open("ONGEN"); }},
};

struct Case {
    WindowState state;
    bool dark;
};

class WindowContrastTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        // Set before the window opens, so the window is built under the palette being tested.
        QApplication::setPalette(GetParam().dark ? darkPalette()
                                                 : QApplication::style()->standardPalette());
    }
    void TearDown() override {
        deleteAllWindows();
        // Restores the standard palette, so that a dark case cannot leak into the next test.
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
};

TEST_P(WindowContrastTest, EveryTextStandsOutFromWhatItIsDrawnOn) {
    Suite suite;
    QWidget* window = GetParam().state.open(suite);
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    // Each low-contrast text becomes a separate failure, so one run lists them all.
    for (const std::string& fault : lowContrastTexts(window)) {
        ADD_FAILURE() << fault;
    }
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    // Two cases per state: light first, then dark.
    for (const WindowState& state : kStates) {
        cases.push_back({state, false});
        cases.push_back({state, true});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllWindows, WindowContrastTest, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Test names such as "CalculatorSmallDark" say which state and
                             // palette failed.
                             return std::string(info.param.state.name) +
                                    (info.param.dark ? "Dark" : "Light");
                         });

} // namespace
} // namespace vizadivu
