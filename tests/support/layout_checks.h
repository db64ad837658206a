#pragma once

#include "shell/window_setup.h"
#include "support/drawn_text.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vizadivu {

// What a window's layout may do that a plain check would call a fault.
struct LayoutAllowances {
    // Panels meant to cover what lies under them.
    QStringList covers;
    // Controls parked outside the window on purpose (hidden helpers such as key boxes).
    QStringList parked;
};

inline bool isClickable(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QComboBox*>(widget);
}

// The faults a person would see in the window as it is shown now, one text each: a window
// without the program's icon, a named control standing out of any widget that holds it, two
// named controls on top of each other (unless one is or lies in a covering panel), a
// clickable control smaller than the least clickable size.
inline std::vector<std::string> layoutFaults(const QWidget* window,
                                             const LayoutAllowances& allowed = {}) {
    std::vector<std::string> faults;
    if (window->windowIcon().isNull()) {
        faults.push_back(window->objectName().toStdString() + " carries no icon");
    }
    const auto inWindow = [window](const QWidget* widget) {
        return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    };
    const auto describe = [&](const QWidget* widget) {
        const QRect r = inWindow(widget);
        return widget->objectName().toStdString() + " (" + std::to_string(r.x()) + "," +
               std::to_string(r.y()) + " " + std::to_string(r.width()) + "×" +
               std::to_string(r.height()) + ")";
    };
    const auto covered = [&](const QWidget* widget) {
        for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
            if (allowed.covers.contains(w->objectName())) {
                return true;
            }
        }
        return false;
    };
    std::vector<const QWidget*> controls;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_") &&
            !widget->isWindow() && widget->isVisibleTo(window) &&
            !allowed.parked.contains(widget->objectName())) {
            controls.push_back(widget);
        }
    }
    const int least = minimumControlPixels();
    for (const QWidget* widget : controls) {
        for (const QWidget* holder = widget->parentWidget(); holder;
             holder = holder->isWindow() ? nullptr : holder->parentWidget()) {
            if (!inWindow(holder).contains(inWindow(widget))) {
                faults.push_back(describe(widget) + " stands out of " +
                                 (holder->objectName().isEmpty() ? holder->metaObject()->className()
                                                                 : holder->objectName())
                                     .toStdString());
                break;
            }
        }
        if (isClickable(widget) && (widget->width() < least || widget->height() < least)) {
            faults.push_back(describe(widget) + " is smaller than " + std::to_string(least) +
                             " px");
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QWidget* a = controls[i];
            const QWidget* b = controls[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a) || covered(a) || covered(b)) {
                continue;
            }
            if (inWindow(a).intersects(inWindow(b))) {
                faults.push_back(describe(a) + " overlaps " + describe(b));
            }
        }
    }
    return faults;
}

// The items of the window's menus whose caption the style draws cut (elided), each as
// "menu: what shows instead of the caption": the texts each menu draws as it pops up, read
// line by line from left to right within each item, must hold the whole caption.
inline std::vector<std::string> cutMenuItems(const QWidget* window) {
    std::vector<std::string> faults;
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        menu->ensurePolished();
        menu->resize(menu->sizeHint());
        std::vector<DrawnText> texts = drawnTexts(menu);
        std::sort(texts.begin(), texts.end(), [](const DrawnText& a, const DrawnText& b) {
            return std::pair(a.at.y(), a.at.x()) < std::pair(b.at.y(), b.at.x());
        });
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible()) {
                continue;
            }
            QString caption = action->text();
            caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            // A disabled item is drawn twice, its etched shadow a pixel lower: one line each.
            QStringList lines;
            double lineY = -1;
            for (const DrawnText& text : texts) {
                if (!menu->actionGeometry(action).contains(text.at.toPoint())) {
                    continue;
                }
                if (lines.isEmpty() || text.at.y() != lineY) {
                    lines.append(QString());
                    lineY = text.at.y();
                }
                lines.last() += text.text;
            }
            if (std::none_of(lines.begin(), lines.end(),
                             [&](const QString& line) { return line.contains(caption); })) {
                faults.push_back(menu->title().remove('&').toStdString() + ": " +
                                 lines.join('|').toStdString() + " instead of " +
                                 caption.toStdString());
            }
        }
    }
    return faults;
}

// Whether the widget has the focus with its focus frame drawn, as after Tab.
inline bool focusFrameShows(const QWidget* widget) {
    QStyleOption option;
    option.initFrom(widget);
    return widget->hasFocus() && option.state.testFlag(QStyle::State_HasFocus) &&
           option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

// Reports every layout fault of the window in its current `state` as a test failure.
inline void expectTidyLayout(const QWidget* window, const char* state,
                             const LayoutAllowances& allowed = {}) {
    for (const std::string& fault : layoutFaults(window, allowed)) {
        ADD_FAILURE() << state << ": " << fault;
    }
}

} // namespace vizadivu
