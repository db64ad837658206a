#include "shell/window_setup.h"

#include "shell/program_pictures.h"
#include "shell/screen_placement.h"
#include "shell/settings_record.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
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

// Pulls the window back onto the screen whenever it appears or changes its size (a layout
// switch, a large display), so no part of it is ever out of reach.
class KeepsOnScreen : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show) {
            keepOnScreen(window);
            // Again once showing has settled its size (style sheets and layouts may grow it).
            QTimer::singleShot(0, window, [window] { keepOnScreen(window); });
        } else if (event->type() == QEvent::Resize && window->isVisible()) {
            keepOnScreen(window);
        }
        return false;
    }
};

bool frameKnown(const QWidget* window) {
    return window->frameGeometry().size() != window->size();
}

// The frame the window manager draws around our windows, taken from a window of ours it has
// framed already. Before the first is framed it is guessed on the large side (a tall title
// bar and thick borders), so that a window placed before it is framed never stands partly
// below the screen; at worst it stands a little higher than it might.
QMargins expectedFrameMargins() {
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other->isVisible() && frameKnown(other)) {
            const QRect frame = other->frameGeometry();
            const QRect inner = other->geometry();
            return {inner.left() - frame.left(), inner.top() - frame.top(),
                    frame.right() - inner.right(), frame.bottom() - inner.bottom()};
        }
    }
    const int border = twips(120);
    return {border, twips(600), border, border};
}

const char* const finishedProperty = "vizadivuFinished";

double logicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

} // namespace

QRect outerFrame(const QWidget* window) {
    if (frameKnown(window)) {
        return window->frameGeometry();
    }
    return {window->pos(), window->size().grownBy(expectedFrameMargins())};
}

void finishWindow(QWidget* window) {
    auto* enterFilter = new EnterPressesButton(window);
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
            widget->setAccessibleDescription(widget->objectName());
        }
        if (qobject_cast<QAbstractButton*>(widget)) {
            widget->installEventFilter(enterFilter);
            widget->setMinimumSize(std::max(widget->minimumWidth(), minimumControlPixels()),
                                   std::max(widget->minimumHeight(), minimumControlPixels()));
        }
    }
    window->setAccessibleDescription(window->objectName());
    window->setProperty(finishedProperty, true);
    window->setWindowIcon(programIcon());
    window->installEventFilter(new KeepsOnScreen(window));
}

bool isFinishedWindow(const QWidget* window) {
    return window->property(finishedProperty).toBool();
}

void keepOwnSize(QWidget* window) {
    window->ensurePolished();
    const QString tallLine = QStringLiteral("漢あＡgjÅ");
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->pixmap().isNull() && !label->wordWrap()) {
            const int line = QFontMetrics(label->font()).boundingRect(tallLine).height() +
                             2 * (label->frameWidth() + label->margin());
            label->setMinimumHeight(std::max(label->minimumHeight(), line));
        }
    }
    window->setFixedSize(window->sizeHint());
}

void keepOnScreen(QWidget* window) {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas << screen->availableGeometry();
    }
    const QRect frame = outerFrame(window);
    const QPoint shift = placedOnScreens(frame, areas) - frame.topLeft();
    if (!shift.isNull()) {
        // Moved by the difference: move() and pos() agree on what they mean whether or not
        // the frame is known yet.
        window->move(window->pos() + shift);
    }
}

void moveFocusVisibly(QWidget* target) {
    // The styles draw the focus frame only in a window where the keyboard moved the focus.
    target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    target->setFocus(Qt::OtherFocusReason);
    target->update();
}

QSize dialogButtonSize() {
    return {twips(1215), twips(375)};
}

int minimumControlPixels() {
    return twips(360);
}

void setOuterSizeInTwips(QWidget* window, double widthTwips, double heightTwips) {
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    window->setFixedSize(twips(widthTwips) - frame.width(), twips(heightTwips) - frame.height());
}

void growToItsLayout(QWidget* window) {
    window->ensurePolished();
    window->layout()->activate();
    // Across, the controls' natural width: the least a push button takes is too narrow for
    // its caption. Down, the least the rows take.
    const QLayout* layout = window->layout();
    const QSize needed = window->size().expandedTo(
        QSize(layout->sizeHint().width(), layout->minimumSize().height()));
    if (needed != window->size()) {
        window->setFixedSize(needed);
    }
}

void placeAtMainWindowPosition(QWidget* window, const std::filesystem::path& settingsFile) {
    const std::optional<SettingsRecord> settings = loadSettings(settingsFile);
    if (!settings) {
        return;
    }
    // The size is final only once the style sheet has polished every control.
    window->ensurePolished();
    window->adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    double left = settings->left;
    if (screen) {
        left = toolWindowLeft(left, pixelsToTwips(outerFrame(window).width()),
                              pixelsToTwips(screen->geometry().width()));
    }
    window->move(twips(left), twips(settings->top));
    keepOnScreen(window);
}

int twips(double value) {
    return static_cast<int>(std::lround(value * logicalDpi() / 1440.0));
}

double pixelsToTwips(int pixels) {
    return pixels * 1440.0 / logicalDpi();
}

} // namespace vizadivu
