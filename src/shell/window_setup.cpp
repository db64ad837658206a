#include "shell/window_setup.h"

#include "shell/settings_record.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace vizadivu {
namespace {

// Lets Enter press the button that has the focus (Qt does that only inside dialogs).
class EnterPressesButton : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            return false;
        }
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled()) {
            return false;
        }
        button->animateClick();
        return true;
    }
};

double logicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

} // namespace

void finishWindow(QWidget* window) {
    auto* enterFilter = new EnterPressesButton(window);
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
            widget->setAccessibleDescription(widget->objectName());
        }
        if (qobject_cast<QAbstractButton*>(widget)) {
            widget->installEventFilter(enterFilter);
        }
    }
    window->setAccessibleDescription(window->objectName());
}

void setOuterSizeInTwips(QWidget* window, double widthTwips, double heightTwips) {
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    window->setFixedSize(twips(widthTwips) - frame.width(), twips(heightTwips) - frame.height());
}

void placeAtMainWindowPosition(QWidget* window, const std::filesystem::path& settingsFile) {
    const std::optional<SettingsRecord> settings = loadSettings(settingsFile);
    if (!settings) {
        return;
    }
    // The size is final only once the style sheet has polished every control; before it is
    // shown the window has no frame, so its own width stands for the outer one.
    window->ensurePolished();
    window->adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    double left = settings->left;
    if (screen) {
        left = toolWindowLeft(left, pixelsToTwips(window->frameGeometry().width()),
                              pixelsToTwips(screen->geometry().width()));
    }
    window->move(twips(left), twips(settings->top));
}

int twips(double value) {
    return static_cast<int>(std::lround(value * logicalDpi() / 1440.0));
}

double pixelsToTwips(int pixels) {
    return pixels * 1440.0 / logicalDpi();
}

} // namespace vizadivu
