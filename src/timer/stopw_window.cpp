/*
 * The stopwatch window ties six buttons to a Stopwatch and drives two SecondTickers. Timer1 shows
 * the time of day from construction on. Timer2 refreshes the elapsed time in label2_ and the large
 * label5_ only while the stopwatch runs. Each handler asks the Stopwatch first and changes the
 * ticker and focus only when the state really changed. Every way out (the menu button, "終了" and
 * the desktop's close) asks the same question while a measurement runs.
 */
#include "timer/stopw_window.h"

#include "shell/app_context.h"
#include "shell/window_setup.h"
#include "timer/clock_display.h"
#include "timer/second_ticker.h"
#include "timer/timer_window_kit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vizadivu {
namespace {

// Outer widths in twips for setOuterWidthInTwips: the large one leaves room for picture1_ beside
// the controls.
constexpr double kNormalWidth = 3890;
constexpr double kLargeWidth = 12600;
constexpr int kLargeDisplayPoints = 120;
constexpr const char* kLeaveQuestion = "計測中のストップウォッチは解除されます。よろしいですか？";

} // namespace

STOPW::STOPW(AppContext& context) : context_(context) {
    setObjectName(QStringLiteral("STOPW"));
    setWindowTitle(QStringLiteral("ストップウォッチ"));
    addHelpToolBar(this, context_);
    buildControls();
    // The clock ticker starts in the constructor and never stops, so the time of day is current
    // before the window is first shown.
    clockTicker_ = new SecondTicker(
        context_.ports.clock,
        [this] {
            label1_->setText(
                QString::fromStdString(ClockDisplay::at(context_.ports.clock.now()).time));
        },
        this);
    clockTicker_->setObjectName(QStringLiteral("Timer1"));
    displayTicker_ = new SecondTicker(
        context_.ports.clock, [this] { showElapsed(); }, this);
    displayTicker_->setObjectName(QStringLiteral("Timer2"));
    clockTicker_->begin();
    finishWindow(this);
}

void STOPW::buildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);

    auto* times = new QGridLayout;
    times->addWidget(makeLabel(central, "Label3", QStringLiteral("時刻：")), 0, 0);
    label1_ = makeLabel(central, "Label1");
    times->addWidget(label1_, 0, 1);
    times->addWidget(makeLabel(central, "Label4", QStringLiteral("ストップウォッチ：")), 1, 0);
    label2_ = makeLabel(central, "Label2");
    setPointSize(label2_, 14);
    times->addWidget(label2_, 1, 1);

    const DisplaySizeChoice sizes =
        makeDisplaySizeChoice(central, "Frame2", QStringLiteral("時間表示"), "Option1", "Option2",
                              Qt::Horizontal, [this](bool large) { showLargeDisplay(large); });
    option1_ = sizes.normal;
    option2_ = sizes.large;

    command1_ = makeButton(central, "Command1", QStringLiteral("スタート"));
    command2_ = makeButton(central, "Command2", QStringLiteral("一時停止"));
    command5_ = makeButton(central, "Command5", QStringLiteral("CONT"));
    auto* command3 = makeButton(central, "Command3", QStringLiteral("クリア"));
    auto* command6 = makeButton(central, "Command6", QStringLiteral("ﾒﾆｭｰへ"));
    auto* command4 = makeButton(central, "Command4", QStringLiteral("終了"));
    connect(command1_, &QPushButton::clicked, this, &STOPW::start);
    connect(command2_, &QPushButton::clicked, this, &STOPW::pause);
    connect(command5_, &QPushButton::clicked, this, &STOPW::resume);
    connect(command3, &QPushButton::clicked, this, &STOPW::clear);
    connect(command6, &QPushButton::clicked, this, &STOPW::backToMenu);
    connect(command4, &QPushButton::clicked, this, &STOPW::endProgram);
    // One height for the row whatever the caption's script ("CONT" beside "スタート").
    for (QPushButton* button : {command1_, command2_, command5_, command3, command6, command4}) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    auto* buttons = new QGridLayout;
    buttons->addWidget(command1_, 0, 0);
    buttons->addWidget(command2_, 0, 1);
    buttons->addWidget(command5_, 0, 2);
    buttons->addWidget(command3, 1, 0);
    buttons->addWidget(command6, 1, 1);
    buttons->addWidget(command4, 1, 2);

    auto* controls = new QVBoxLayout;
    controls->addLayout(times);
    controls->addWidget(sizes.frame);
    controls->addLayout(buttons);
    controls->addStretch();

    // makeLargeDisplay hands back the large label through label5_; picture1_ is the frame that
    // showLargeDisplay shows and hides.
    picture1_ = makeLargeDisplay(central, "Label5", kLargeDisplayPoints, label5_);

    auto* layout = new QHBoxLayout(central);
    layout->addLayout(controls);
    // Stretch factor 1: any extra width goes to the large display, not the buttons.
    layout->addWidget(picture1_, 1);
}

void STOPW::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only a show made by the program runs the becoming-active steps; a show sent by the window
    // system, such as a restore from minimised, keeps the current display choice.
    if (!event->spontaneous()) {
        becomeActive();
    }
}

void STOPW::becomeActive() {
    setPointSize(label5_, kLargeDisplayPoints);
    option1_->setChecked(true);
    // Called directly as well as checking the radio button, so the window is narrow whatever that
    // button's signal does.
    showLargeDisplay(false);
    moveFocusVisibly(command1_);
}

void STOPW::start() {
    // Restarts from zero even while running; begin refreshes the display at once and then at each
    // second.
    stopwatch_.start(context_.ports.clock.now());
    displayTicker_->begin();
    moveFocusVisibly(command2_);
}

// Pausing acts only while running, so that a second "一時停止" or one after "クリア" cannot
// add time that never ran; "CONT" after "クリア" runs from 00:00:00.
void STOPW::pause() {
    // False while paused or cleared: the ticker and focus stay as they are.
    if (!stopwatch_.pause(context_.ports.clock.now())) {
        return;
    }
    displayTicker_->end();
    // Shows the value frozen at the pause, since the ticker last drew it at an earlier second
    // boundary.
    showElapsed();
    moveFocusVisibly(command5_);
}

void STOPW::resume() {
    // False only while running; from the cleared state it runs from 00:00:00.
    if (!stopwatch_.resume(context_.ports.clock.now())) {
        return;
    }
    displayTicker_->begin();
    moveFocusVisibly(command2_);
}

void STOPW::clear() {
    stopwatch_.clear();
    displayTicker_->end();
    // After clear elapsedText is nothing, so both labels go blank.
    showElapsed();
    moveFocusVisibly(command1_);
}

void STOPW::backToMenu() {
    if (!confirmLeaving()) {
        return;
    }
    // The measurement is discarded before navigating, so coming back shows a blank stopwatch; the
    // clock ticker keeps going.
    displayTicker_->end();
    stopwatch_.clear();
    context_.navigator.navigate(this, "MENU");
}

void STOPW::showElapsed() {
    // A cleared stopwatch gives no text; an empty string blanks both labels.
    const QString text = QString::fromStdString(
        stopwatch_.elapsedText(context_.ports.clock.now()).value_or(std::string()));
    label2_->setText(text);
    label5_->setText(text);
}

void STOPW::showLargeDisplay(bool large) {
    picture1_->setVisible(large);
    setOuterWidthInTwips(this, large ? kLargeWidth : kNormalWidth, picture1_);
}

bool STOPW::confirmLeaving() {
    // Only a running stopwatch asks; a paused measurement is left without a question.
    return mayLeave(context_, this, stopwatch_.state() == StopwatchState::Running, kLeaveQuestion);
}

// The desktop's way out (the close box, Alt+F4) discards as much as "ﾒﾆｭｰへ" does: the same
// question first, and "いいえ" keeps the window with everything running.
void STOPW::closeEvent(QCloseEvent* event) {
    // Rejecting the event keeps the window open with the stopwatch and both tickers untouched.
    event->setAccepted(confirmLeaving());
}

void STOPW::endProgram() {
    if (confirmLeaving()) {
        context_.navigator.endProgram();
    }
}

} // namespace vizadivu
