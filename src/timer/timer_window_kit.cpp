/*
 * Builds the named widgets, round indicator lamps, display-size option pairs and window sizing
 * that the timer windows share. Each maker creates a Qt child of the given parent, so the parent
 * owns and deletes it, and gives it an object name that callers look it up by. paintShape and
 * paintBox turn an Rgb into a style sheet. setOuterWidthInTwips measures the window as though its
 * large display were shown, so the height stays the same in both display sizes. tellDurationSaving
 * and mayLeave send their warnings and yes/no questions through the context's message port.
 */
#include "timer/timer_window_kit.h"

#include "shell/app_context.h"
#include "shell/manual.h"
#include "shell/window_setup.h"
#include "shell/window_toolbar.h"
#include "timer/fitting_label.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace vizadivu {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // With auto-default off, a button that gets focus does not become a default button that the
    // Enter key would press.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* makeBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QAction* addNamedAction(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

// `label` is an out-parameter: the caller keeps the FittingLabel so it can set the text, and puts
// the returned frame into its own layout. The frame starts hidden until the caller's display-size
// switch shows it.
QFrame* makeLargeDisplay(QWidget* parent, const char* labelName, int pointSize, QLabel*& label) {
    auto* picture = new QFrame(parent);
    label = new FittingLabel(picture);
    label->setObjectName(QLatin1String(labelName));
    // Every large display carries the object name Picture1, whatever window it is built for.
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(picture);
    label->setAlignment(Qt::AlignCenter);
    // The label takes the width the window gives it and fits its text into that.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The point size is set before the minimum height below, so that height comes from the large
    // font's metrics and not from the default font.
    setPointSize(label, pointSize);
    // Room for the digits also while the display is still empty.
    label->setMinimumHeight(label->fontMetrics().height());
    layout->addWidget(label);
    picture->hide();
    return picture;
}

namespace {

// Gives the accessible name for the three lamp colours; any other colour gets an empty name. For
// example, kRed gives "赤" and kWhite gives "白".
QString colourName(const Rgb& colour) {
    if (colour == kRed) {
        return QStringLiteral("赤");
    }
    if (colour == kLightGreen) {
        return QStringLiteral("薄緑");
    }
    return colour == kWhite ? QStringLiteral("白") : QString();
}

// Turns the colour into a CSS colour; for example, components 255, 0, 0 become "rgb(255, 0, 0)".
QString cssColour(const Rgb& colour) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red).arg(colour.green).arg(colour.blue);
}

} // namespace

QLabel* makeShape(QWidget* parent, const char* name) {
    auto* shape = makeLabel(parent, name);
    // The lamp is a square 240 twips wide, painted white, so a new lamp is announced as "白".
    shape->setFixedSize(twips(240), twips(240));
    paintShape(shape, kWhite);
    return shape;
}

void paintShape(QLabel* shape, const Rgb& colour) {
    // A corner radius of half the current width makes the square draw as a circle. This uses
    // width(), so it depends on the fixed size that makeShape sets before the first paint.
    shape->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black; "
                                        "border-radius: %2px;")
                             .arg(cssColour(colour))
                             .arg(shape->width() / 2));
    // The accessible name is replaced on every paint, so each blink is heard as a change of colour
    // name.
    shape->setAccessibleName(colourName(colour));
}

void paintBox(QLineEdit* box, const Rgb& colour) {
    box->setStyleSheet(
        QStringLiteral("background-color: %1; color: black;").arg(cssColour(colour)));
}

void tightenGroup(QLayout* layout) {
    // The margins are in pixels; with zero spacing, the option buttons sit directly against each
    // other.
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(0);
}

int fullWidthTextWidth(const QWidget* widget, int characters) {
    // Uses the hiragana "あ" as a typical full-width character. For example, characters 8 gives the
    // advance of eight of them in this widget's font.
    return widget->fontMetrics().horizontalAdvance(QString(characters, QChar(0x3042)));
}

void showElided(QLabel* label, const QString& text, int room, const QString& toolTip) {
    // `room` is in pixels; text wider than that ends in an ellipsis.
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, room);
    label->setText(shown);
    // When nothing is cut, the tool tip is `toolTip` alone. Otherwise it is the whole text, a line
    // break, and then `toolTip`.
    label->setToolTip(shown == text ? toolTip : text + QLatin1Char('\n') + toolTip);
    label->setAccessibleName(text);
}

void setPointSize(QLabel* label, int pointSize) {
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
}

DisplaySizeChoice makeDisplaySizeChoice(QWidget* parent, const char* frameName,
                                        const QString& caption, const char* normalName,
                                        const char* largeName, Qt::Orientation orientation,
                                        const std::function<void(bool)>& showLarge) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(frameName));
    auto* normal = new QRadioButton(QStringLiteral("通常表示"), frame);
    normal->setObjectName(QLatin1String(normalName));
    auto* large = new QRadioButton(QStringLiteral("大きい表示"), frame);
    large->setObjectName(QLatin1String(largeName));
    auto* layout = new QBoxLayout(
        orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, frame);
    tightenGroup(layout);
    layout->addWidget(normal);
    layout->addWidget(large);
    // Each button gets its own handler that knows whether it is the large one. A toggle fires both
    // for the button turning off and for the one turning on, so the `on` test makes showLarge run
    // once per change.
    for (QRadioButton* option : {normal, large}) {
        const bool isLarge = option == large;
        QObject::connect(option, &QRadioButton::toggled, frame, [showLarge, isLarge](bool on) {
            if (on) {
                showLarge(isLarge);
            }
        });
    }
    // Neither button is checked here.
    return {frame, normal, large};
}

void addHelpToolBar(QMainWindow* window, AppContext& context) {
    // The action captures the context by reference and the window by pointer, so the context has
    // to outlive the window's tool bar.
    addWindowToolbar(window, {{ToolbarIcon::Help, QStringLiteral("ﾍﾙﾌﾟ"),
                               [&context, window] { openManual(context, window); }}});
}

namespace {

// The window's height hint as if the large display were shown, whether it is or not.
int heightWithLargeDisplay(QWidget* window, QWidget* largeDisplay) {
    // Temporarily keeps the display's size while hidden and invalidates every layout up to the top
    // window, so the size hint is recomputed. It reads the hint, then puts the original policy
    // back and invalidates again.
    const QSizePolicy policy = largeDisplay->sizePolicy();
    QSizePolicy retained = policy;
    retained.setRetainSizeWhenHidden(true);
    const auto measure = [window, largeDisplay](const QSizePolicy& used) {
        largeDisplay->setSizePolicy(used);
        for (QWidget* widget = largeDisplay->parentWidget(); widget;
             widget = widget->parentWidget()) {
            // Invalidating only the display's own layout would leave the ancestors answering with
            // cached hints.
            if (widget->layout()) {
                widget->layout()->invalidate();
            }
        }
        return window->sizeHint().height();
    };
    const int height = measure(retained);
    // This second call only restores the original policy; its height is discarded.
    measure(policy);
    return height;
}

} // namespace

void setOuterWidthInTwips(QWidget* window, double widthTwips, QWidget* largeDisplay) {
    // Clears any earlier minimum and maximum, so the new size is not clamped by limits left from
    // the other display size.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The frame height is the outer height minus the client height. It is added so that the twips
    // passed on describe the outer size.
    const int frameHeight = window->frameGeometry().height() - window->geometry().height();
    const int height = heightWithLargeDisplay(window, largeDisplay);
    setOuterSizeInTwips(window, widthTwips, pixelsToTwips(height + frameHeight));
}

void tellDurationSaving(AppContext& context, const AlarmDurations::Saving& saving) {
    // A notice, such as an unreadable file being set aside, and a failed save each get their own
    // warning, so both can appear one after the other.
    if (!saving.notice.empty()) {
        context.ports.messages.show("CHECK", saving.notice, MessageIcon::Warning);
    }
    if (!saving.saved) {
        context.ports.messages.show("CHECK", "鳴動時間を保存できませんでした！",
                                    MessageIcon::Warning);
    }
}

bool mayLeave(AppContext& context, const QWidget* window, bool timing, const char* question) {
    // Short-circuits: nothing is asked when nothing is timing. The window's title becomes the
    // question's caption.
    return !timing || context.ports.messages.askYesNo(window->windowTitle().toStdString(), question,
                                                      MessageIcon::Question);
}

} // namespace vizadivu
