/*
 * Keeps a map from window names to factories. show builds a new window from its factory on each
 * call. navigate shows the target before it retires the source. endProgram hides every top-level
 * window and then leaves the event loop.
 */
#include "shell/navigator.h"

#include "shell/app_context.h"

#include <QApplication>
#include <QWidget>

namespace vizadivu {

void Navigator::registerWindow(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

bool Navigator::hasWindow(const std::string& name) const {
    return factories_.count(name) > 0;
}

QWidget* Navigator::show(const std::string& name) {
    const auto found = factories_.find(name);
    if (found == factories_.end()) {
        return nullptr;
    }
    // Every call makes a fresh window, and the navigator keeps no pointer to it, so
    // WA_DeleteOnClose is what frees it once the user closes it.
    QWidget* window = found->second(context_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // The window the user went to takes the keyboard at once, without a click.
    window->raise();
    window->activateWindow();
    return window;
}

QWidget* Navigator::navigate(QWidget* from, const std::string& name) {
    QWidget* target = show(name);
    // An unknown name returns nullptr and leaves `from` open, so a failed move keeps the user
    // where they were; deleteLater waits for the event loop, so the caller's handler can still
    // finish inside `from`.
    if (target && from) {
        from->hide();
        from->deleteLater();
    }
    return target;
}

void Navigator::endProgram() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}

} // namespace vizadivu
