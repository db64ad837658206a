#pragma once

#include "support/test_app.h"
#include "support/windows.h"
#include "timer/clock_times.h"
#include "timer/timer_shared_state.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>
#include <gtest/gtest.h>
#include <string_view>
#include <type_traits>

namespace vizadivu {

// A timer window over a fake application, shown and active, with a stand-in "MENU" to go
// back to. Its timers are fired by hand after the fake clock has been moved on.
template <typename Window> class TimerWindowFixture : public ::testing::Test {
  protected:
    static constexpr const char* kCloseBox = "close box";

    void SetUp() override {
        // No desktop notifications from a developer's session while the tests run.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        app.clock.set({2024, 5, 1}, hms(13, 0, 0));
        app.context.navigator.registerWindow("WINDOW", [this](AppContext& context) {
            return static_cast<QWidget*>(create(context));
        });
        app.context.navigator.registerWindow("MENU", [](AppContext&) {
            auto* menu = new QWidget;
            menu->setObjectName(QStringLiteral("MENU"));
            return menu;
        });
        beforeOpening();
        window = static_cast<Window*>(app.context.navigator.show("WINDOW"));
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override { deleteAllWindows(); }

    // The window, over the test's timer values when it keeps any.
    Window* create(AppContext& context) {
        if constexpr (std::is_constructible_v<Window, AppContext&, TimerSharedState&>) {
            return new Window(context, timer);
        } else {
            return new Window(context);
        }
    }

    // Prepares the application folder before the window loads.
    virtual void beforeOpening() {}

    template <typename Control> Control* find(const char* name) const {
        auto* control = window->template findChild<Control*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QLabel* label(const char* name) const { return find<QLabel>(name); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QString text(const char* name) const { return label(name)->text(); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void clickLabel(const char* name) { QTest::mouseClick(label(name), Qt::LeftButton); }
    void trigger(const char* name) { find<QAction>(name)->trigger(); }
    // Closes the window as the window manager does for its close box and Alt+F4: a close
    // event from the desktop. True when the window let itself be closed.
    bool closeAsTheDesktopDoes() { return window->windowHandle()->close(); }
    // Clicks the button or triggers the menu item of that name; kCloseBox closes the window
    // as the desktop does.
    void activate(const char* name) {
        if (std::string_view(name) == kCloseBox) {
            closeAsTheDesktopDoes();
        } else if (auto* action = window->template findChild<QAction*>(QLatin1String(name))) {
            action->trigger();
        } else {
            click(name);
        }
    }
    // Each way out of the window, answered "いいえ": asks `question` and keeps the window.
    void expectEachLeavingAsks(std::initializer_list<const char*> ways, const char* question) {
        app.messages.answer = false;
        for (const char* way : ways) {
            app.messages.shown.clear();
            activate(way);
            ASSERT_EQ(app.messages.shown.size(), 1u) << way;
            EXPECT_EQ(app.messages.shown[0].text, question) << way;
            EXPECT_TRUE(window->isVisible()) << way;
        }
        app.messages.shown.clear();
    }
    void typeInto(const char* name, const QString& typed) { QTest::keyClicks(box(name), typed); }
    void key(const char* name, Qt::Key pressed) { QTest::keyClick(box(name), pressed); }
    QString focused() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    bool running(const char* timer) const { return find<QTimer>(timer)->isActive(); }
    // Runs the timer's handler once, as if its interval had passed; false when it is off.
    bool fire(const char* timer) {
        QTimer* found = find<QTimer>(timer);
        if (!found || !found->isActive()) {
            return false;
        }
        QTimerEvent event(found->timerId());
        QCoreApplication::sendEvent(found, &event);
        return true;
    }

    TestApp app;
    TimerSharedState timer;
    Window* window = nullptr;
};

} // namespace vizadivu
