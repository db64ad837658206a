#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace vizadivu {

// Deletes every top-level window. Pop-up menus and lists are top-level widgets owned by
// their window, so each is deleted only if an earlier deletion has not taken it along.
inline void deleteAllWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        windows.append(widget);
    }
    for (const QPointer<QWidget>& widget : windows) {
        delete widget.data();
    }
}

// The shown top-level window of that object name, or nullptr.
inline QWidget* shownWindow(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() == name) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace vizadivu
