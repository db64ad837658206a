#include "shell/standard_keys.h"

#include "shell/app_context.h"
#include "shell/manual.h"
#include "shell/window_setup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <functional>

namespace vizadivu {
namespace {

const QKeySequence endKey(Qt::CTRL | Qt::Key_Q);
const QKeySequence manualKey(Qt::Key_F1);
const char* const setUpProperty = "vizadivuStandardKeys";

// The menus a menu bar opens.
QList<QMenu*> menusOf(const QMenuBar* bar) {
    QList<QMenu*> menus;
    for (QAction* action : bar->actions()) {
        if (action->menu()) {
            menus << action->menu();
        }
    }
    return menus;
}

QAction* menuItem(QWidget* window, const QString& caption) {
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QMenu* menu : menusOf(bar)) {
            for (QAction* action : menu->actions()) {
                if (!action->menu() && action->text().startsWith(caption)) {
                    return action;
                }
            }
        }
    }
    return nullptr;
}

QAbstractButton* button(QWidget* window, const QString& caption) {
    for (QAbstractButton* candidate : window->findChildren<QAbstractButton*>()) {
        if (candidate->text() == caption) {
            return candidate;
        }
    }
    return nullptr;
}

// Leaves the menu bar's keyboard mode, which Qt enters when a menu is closed with Escape,
// and shows where the keyboard is now.
void giveKeyboardBack(QMenuBar* bar) {
    if (QApplication::focusWidget() == bar) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(bar, &escape);
    }
    if (QWidget* focus = bar->window()->focusWidget(); focus && focus != bar) {
        moveFocusVisibly(focus);
    }
}

class MenuEscape : public QObject {
  public:
    explicit MenuEscape(QMenuBar* bar) : QObject(bar), bar_(bar) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // After the menu has closed and Qt has put the bar into keyboard mode.
            QTimer::singleShot(0, bar_, [bar = bar_] {
                if (bar) {
                    giveKeyboardBack(bar);
                }
            });
        }
        return false;
    }

  private:
    QPointer<QMenuBar> bar_;
};

void watchMenuEscape(QWidget* window) {
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        auto* filter = new MenuEscape(bar);
        for (QMenu* menu : menusOf(bar)) {
            menu->installEventFilter(filter);
        }
    }
}

// The key goes on the menu item where the window has one, so the menu shows it; otherwise on
// the window itself.
void bindKey(QWidget* window, QAction* item, const QKeySequence& key,
             const std::function<void()>& fallback) {
    if (item) {
        if (item->shortcut().isEmpty()) {
            item->setShortcut(key);
        }
        return;
    }
    if (fallback) {
        QObject::connect(new QShortcut(key, window), &QShortcut::activated, window, fallback);
    }
}

void setUpWindow(AppContext& context, QWidget* window) {
    window->setProperty(setUpProperty, true);
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    watchMenuEscape(window);

    std::function<void()> end;
    if (QAbstractButton* endButton = button(window, QStringLiteral("終了"))) {
        end = [endButton] { endButton->animateClick(); };
    }
    bindKey(window, menuItem(window, QStringLiteral("終了")), endKey, end);
    bindKey(window, menuItem(window, QStringLiteral("ﾍﾙﾌﾟ")), manualKey,
            [&context, window] { openManual(context, window); });
}

// Sets up each window of the suite (those finishWindow made) the first time it is shown, when
// its menus and buttons all exist.
class StandardKeys : public QObject {
  public:
    StandardKeys(AppContext& context, QObject* parent) : QObject(parent), context_(context) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && isFinishedWindow(widget) &&
                !widget->property(setUpProperty).toBool()) {
                setUpWindow(context_, widget);
            }
        }
        return false;
    }

  private:
    AppContext& context_;
};

} // namespace

void installStandardKeys(AppContext& context) {
    qApp->installEventFilter(new StandardKeys(context, qApp));
}

} // namespace vizadivu
