#include "shell/standard_keys.h"

#include "shell/window_setup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace vizadivu {
namespace {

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

void setUpWindow(QWidget* window) {
    window->setProperty(setUpProperty, true);
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    watchMenuEscape(window);
}

// Sets up each window of the suite (those finishWindow made) the first time it is shown, when
// its menus and buttons all exist.
class StandardKeys : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && isFinishedWindow(widget) &&
                !widget->property(setUpProperty).toBool()) {
                setUpWindow(widget);
            }
        }
        return false;
    }
};

} // namespace

void installStandardKeys(AppContext&) {
    qApp->installEventFilter(new StandardKeys(qApp));
}

} // namespace vizadivu
