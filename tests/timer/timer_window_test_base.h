#pragma once

#include "support/test_app.h"
#include "support/windows.h"
#include "timer/timer_shared_state.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace vizadivu {

// A test application with the given timer windows registered and plain stand-ins for every
// other window the timer windows lead to.
class TimerWindowTest : public ::testing::Test {
  protected:
    TimerWindowTest() {
        app.clock.set({2026, 12, 12}, (13 * 3600 + 8 * 60 + 20) * 1000 + 500);
        for (const char* name : {"VIZadivu", "MENU", "BIG", "TM1", "TM2", "STOPW", "ONGEN"}) {
            app.context.navigator.registerWindow(name, [name](AppContext&) {
                auto* standIn = new QWidget;
                standIn->setObjectName(QLatin1String(name));
                return standIn;
            });
        }
    }
    ~TimerWindowTest() override { deleteAllWindows(); }

    template <typename Window> void useWindow(const char* name) {
        app.context.navigator.registerWindow(
            name, [this](AppContext& context) { return new Window(context, timer); });
    }

    // The window of that name that is shown.
    QWidget* shownWindow(const char* name) const {
        return vizadivu::shownWindow(QLatin1String(name));
    }

    QWidget* open(const char* name) {
        window = app.context.navigator.show(name);
        return window;
    }

    template <typename Widget> Widget* find(const char* name) const {
        auto* found = window->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The names of the visible top-level windows once pending deletions have run.
    std::vector<std::string> visibleWindows() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<std::string> names;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && !widget->inherits("QMenu")) {
                names.push_back(widget->objectName().toStdString());
            }
        }
        return names;
    }

    TestApp app;
    TimerSharedState timer;
    QWidget* window = nullptr;
};

} // namespace vizadivu
