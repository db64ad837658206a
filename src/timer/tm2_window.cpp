/*
 * Builds and runs the countdown window. It has boxes for hours, minutes and seconds, start, stop
 * and clear buttons, three sound options with clickable samples, a duration menu and an optional
 * large display. A SecondTicker calls displayTick each second to show the clock and the remaining
 * time. Once countdown_ is due, displayTick raises the window and starts ringLoop_, and ringTimer_
 * then steps the loop through ringTick. The ring duration is read from and saved to timer_, so it
 * outlives the window. haltRinging stops the loop, the timer and the desktop notice together; the
 * menu button, the end button and the close box all go through confirmLeaving.
 */
#include "timer/tm2_window.h"

#include "shell/app_context.h"
#include "shell/key_codes.h"
#include "shell/manual.h"
#include "shell/window_setup.h"
#include "timer/clock_display.h"
#include "timer/desktop_notifier.h"
#include "timer/duration_choices.h"
#include "timer/second_ticker.h"
#include "timer/timer_shared_state.h"
#include "timer/timer_window_kit.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace vizadivu {
namespace {

// Outer window sizes in twips, handed to setOuterSizeInTwips; the large pair leaves room below the
// controls for the large display.
constexpr double kNormalWidth = 7770;
constexpr double kNormalHeight = 4020;
constexpr double kLargeWidth = 9110;
constexpr double kLargeHeight = 6600;
constexpr int kLargeDisplayPoints = 120;
// Compared with windowsKeyCode, so this is the Windows virtual-key code of Enter rather than a
// Qt::Key value.
constexpr int kEnterKey = 13;
constexpr const char* kLeaveQuestion = "実行中のカウントダウンは解除されます。よろしいですか？";

} // namespace

TM2::TM2(AppContext& context, TimerSharedState& timer)
    : context_(context), timer_(timer),
      ringLoop_(context.ports.clock, context.ports.sound, context.appFolder) {
    setObjectName(QStringLiteral("TM2"));
    setWindowTitle(QStringLiteral("カウントダウン："));
    addHelpToolBar(this, context_);
    buildMenus();
    buildControls();
    // The ticker is created only after buildControls, because displayTick writes into labels that
    // buildControls makes; it begins last, once the window is finished.
    displayTicker_ = new SecondTicker(
        context_.ports.clock, [this] { displayTick(); }, this);
    displayTicker_->setObjectName(QStringLiteral("Timer1"));
    ringTimer_ = new QTimer(this);
    ringTimer_->setObjectName(QStringLiteral("Timer2"));
    // The timer paces ringTick at the step length the ring loop itself is built around.
    ringTimer_->setInterval(CountdownRingLoop::kTickMs);
    connect(ringTimer_, &QTimer::timeout, this, &TM2::ringTick);
    showDurationChecks();
    finishWindow(this);
    displayTicker_->begin();
}

void TM2::buildMenus() {
    QMenu* m1 = menuBar()->addMenu(QStringLiteral("設定(&S)"));
    m1->setObjectName(QStringLiteral("M1"));
    QMenu* m11 = m1->addMenu(QStringLiteral("アラーム音が鳴り続ける時間を設定(&S)"));
    m11->setObjectName(QStringLiteral("M11"));
    // Each choice gets one checkable item; capturing i hands setDuration the choice's position in
    // kCountdownDurationChoices, not its seconds.
    for (std::size_t i = 0; i < kCountdownDurationChoices.size(); ++i) {
        const DurationChoice& choice = kCountdownDurationChoices[i];
        durationItems_[i] = addNamedAction(m11, choice.menuName, QString::fromUtf8(choice.caption));
        durationItems_[i]->setCheckable(true);
        connect(durationItems_[i], &QAction::triggered, this, [this, i] { setDuration(i); });
    }
    QMenu* m3 = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    m3->setObjectName(QStringLiteral("M3"));
    connect(addNamedAction(m3, "M31", QStringLiteral("ﾍﾙﾌﾟ(&H)")), &QAction::triggered, this,
            [this] { openManual(context_, this); });
}

void TM2::buildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);

    command1_ = makeButton(central, "Command1", QStringLiteral("スタート"));
    auto* command2 = makeButton(central, "Command2", QStringLiteral("停止"));
    auto* command3 = makeButton(central, "Command3", QStringLiteral("クリア"));
    auto* command4 = makeButton(central, "Command4", QStringLiteral("終了"));
    auto* command5 = makeButton(central, "Command5", QStringLiteral("ﾒﾆｭｰへ"));
    connect(command1_, &QPushButton::clicked, this, &TM2::start);
    connect(command2, &QPushButton::clicked, this, &TM2::stop);
    connect(command3, &QPushButton::clicked, this, &TM2::clear);
    connect(command4, &QPushButton::clicked, this, &TM2::endProgram);
    connect(command5, &QPushButton::clicked, this, &TM2::backToMenu);
    auto* buttons = new QVBoxLayout;
    // The column order differs from the creation order: "ﾒﾆｭｰへ" sits above "終了".
    for (QPushButton* button : {command1_, command2, command3, command5, command4}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(buildEntries(central));
    left->addWidget(buildTimes(central));
    top_ = new QWidget(central);
    auto* top = new QHBoxLayout(top_);
    top->setContentsMargins(0, 0, 0, 0);
    top->addLayout(left, 1);
    top->addWidget(buildSounds(central));
    top->addLayout(buttons);

    // makeLargeDisplay returns the frame and fills label23_ through its last argument; the lines
    // below depend on label23_ being set by then.
    picture1_ = makeLargeDisplay(central, "Label23", kLargeDisplayPoints, label23_);
    // The window's heights are fixed: the display fits its digits into the room left to it.
    label23_->setMinimumHeight(0);
    // With an Ignored policy, the 120-point text cannot push the window past the fixed size that
    // showLargeDisplay sets.
    label23_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(top_);
    // Stretch 1 hands every spare pixel of height to the large display, while top_ keeps its own
    // height.
    layout->addWidget(picture1_, 1);
}

QWidget* TM2::buildEntries(QWidget* parent) {
    auto* panel = new QWidget(parent);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeLabel(panel, "Label12", QStringLiteral("経過時間指定：")));
    static constexpr const char* kBoxes[] = {"Text1", "Text2", "Text3"};
    static constexpr const char* kUnits[][2] = {
        {"Label7", "時"}, {"Label8", "分"}, {"Label9", "秒"}};
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i] = makeBox(panel, kBoxes[i]);
        entries_[i]->setMaximumWidth(twips(720));
        // The filter lets eventFilter turn Enter into a move to the next box.
        entries_[i]->installEventFilter(this);
        row->addWidget(entries_[i]);
        row->addWidget(makeLabel(panel, kUnits[i][0], QString::fromUtf8(kUnits[i][1])));
    }
    row->addStretch();
    return panel;
}

QWidget* TM2::buildTimes(QWidget* parent) {
    auto* panel = new QWidget(parent);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(makeLabel(panel, "Label10", QStringLiteral("現在時間：")), 0, 0);
    label4_ = makeLabel(panel, "Label4");
    grid->addWidget(label4_, 0, 1);
    grid->addWidget(makeLabel(panel, "Label11", QStringLiteral("本日：")), 0, 2);
    label15_ = makeLabel(panel, "Label15");
    grid->addWidget(label15_, 0, 3);

    auto* frame2 = new QGroupBox(QStringLiteral("スタート時間"), panel);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* startTimes = new QVBoxLayout(frame2);
    label1_ = makeLabel(frame2, "Label1");
    label14_ = makeLabel(frame2, "Label14");
    startTimes->addWidget(label1_);
    startTimes->addWidget(label14_);
    auto* frame1 = new QGroupBox(QStringLiteral("目的時間"), panel);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* targetTimes = new QVBoxLayout(frame1);
    label2_ = makeLabel(frame1, "Label2");
    label3_ = makeLabel(frame1, "Label3");
    targetTimes->addWidget(label2_);
    targetTimes->addWidget(label3_);
    grid->addWidget(frame2, 1, 0, 1, 2);
    grid->addWidget(frame1, 1, 2, 1, 2);

    grid->addWidget(makeLabel(panel, "Label17", QStringLiteral("カウントダウン：")), 2, 0);
    label16_ = makeLabel(panel, "Label16");
    setPointSize(label16_, 14);
    grid->addWidget(label16_, 2, 1, 1, 2);
    shape1_ = makeShape(panel, "Shape1");
    grid->addWidget(shape1_, 2, 3);
    grid->addWidget(makeLabel(panel, "Label18", QStringLiteral("ｱﾗｰﾑ音時間：")), 3, 0);
    label19_ = makeLabel(panel, "Label19");
    grid->addWidget(label19_, 3, 1);
    return panel;
}

QWidget* TM2::buildSounds(QWidget* parent) {
    auto* panel = new QWidget(parent);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* frame3 = new QGroupBox(QStringLiteral("音"), panel);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* sounds = new QGridLayout(frame3);
    tightenGroup(sounds);
    static constexpr const char* kOptions[][3] = {{"Option1", "Ring", "Label20"},
                                                  {"Option2", "Bell", "Label21"},
                                                  {"Option3", "BEEP", "Label22"}};
    // Row i of soundOptions_ and samples_ stands for CountdownSound value i; soundOption,
    // selectSound and eventFilter all cast between the index and the enum on that basis.
    for (std::size_t i = 0; i < soundOptions_.size(); ++i) {
        soundOptions_[i] = new QRadioButton(QLatin1String(kOptions[i][1]), frame3);
        soundOptions_[i]->setObjectName(QLatin1String(kOptions[i][0]));
        samples_[i] = makeLabel(frame3, kOptions[i][2], QStringLiteral("★"));
        samples_[i]->setToolTip(QStringLiteral("ｸﾘｯｸすると音が出ます"));
        samples_[i]->setCursor(Qt::PointingHandCursor);
        samples_[i]->installEventFilter(this);
        sounds->addWidget(soundOptions_[i], static_cast<int>(i), 0);
        sounds->addWidget(samples_[i], static_cast<int>(i), 1);
    }
    const DisplaySizeChoice sizeChoice =
        makeDisplaySizeChoice(panel, "Frame5", QStringLiteral("ｶｳﾝﾄﾀﾞｳﾝ表示"), "Option4", "Option5",
                              Qt::Vertical, [this](bool large) { showLargeDisplay(large); });
    option4_ = sizeChoice.normal;
    option5_ = sizeChoice.large;
    column->addWidget(frame3);
    column->addWidget(sizeChoice.frame);
    column->addStretch();
    return panel;
}

void TM2::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous shows come from the window system, for example on restoring a minimised window.
    // Only a show made by the program resets the window, so restoring it leaves a running
    // countdown and its settings alone.
    if (!event->spontaneous()) {
        becomeActive();
    }
}

// countdown_ itself is not touched here, so a countdown that is still set keeps being shown.
// displayTick runs at once so the clock appears without waiting up to a second for the ticker.
void TM2::becomeActive() {
    setPointSize(label23_, kLargeDisplayPoints);
    haltRinging();
    selectSound(CountdownSound::Ring);
    option4_->setChecked(true);
    showLargeDisplay(false);
    displayTick();
    label19_->setText(
        QString::fromStdString(countdownDurationText(timer_.durations.countdownSeconds())));
    moveFocusVisibly(entries_[0]);
}

// Returning true consumes the event, so a line edit never receives the Enter. For example, Enter
// in the minutes box moves to seconds, and Enter in seconds moves to "スタート".
bool TM2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            if (watched == samples_[i]) {
                playCountdownSample(context_.ports.sound, context_.appFolder,
                                    static_cast<CountdownSound>(i));
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyPress &&
        windowsKeyCode(*static_cast<QKeyEvent*>(event)) == kEnterKey) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (watched == entries_[i]) {
                if (i + 1 < entries_.size()) {
                    moveFocusVisibly(entries_[i + 1]);
                } else {
                    moveFocusVisibly(command1_);
                }
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// A refused entry returns before countdown_.start, so the previous countdown, its labels and any
// ringing stay as they were.
void TM2::start() {
    const CountdownSpan span{entries_[0]->text().toStdString(), entries_[1]->text().toStdString(),
                             entries_[2]->text().toStdString()};
    if (const auto unreadable = unreadableSpanEntry(span)) {
        refuseEntry(*unreadable);
        return;
    }
    countdown_.start(span, context_.ports.clock.now());
    label1_->setText(QString::fromStdString(countdown_.startTimeText()));
    label2_->setText(QString::fromStdString(countdown_.targetTimeText()));
    label3_->setText(QString::fromStdString(countdown_.targetDateText()));
    label14_->setText(QString::fromStdString(countdown_.startDateText()));
    // Painted white for a running countdown; stop paints it red.
    setIndicator(true);
    // A new countdown rings afresh, even when the previous one is still ringing.
    haltRinging();
    // The remaining time is shown at once instead of at the next second's tick.
    displayTick();
}

// An entry that is no number is refused as the alarm times are: a message, and the entry
// selected for typing it again.
void TM2::refuseEntry(SpanEntry entry) {
    static constexpr const char* kMessages[] = {"時間の指定が正しくありません！",
                                                "分の指定が正しくありません！",
                                                "秒の指定が正しくありません！"};
    // SpanEntry values index both kMessages and entries_, so the hours, minutes and seconds order
    // must match in both.
    const auto index = static_cast<std::size_t>(entry);
    context_.ports.messages.show("CHECK", kMessages[index], MessageIcon::Warning);
    moveFocusVisibly(entries_[index]);
    entries_[index]->selectAll();
}

// The start, target and remaining texts stay on screen; only clear empties them.
void TM2::stop() {
    countdown_.stop();
    haltRinging();
    setIndicator(false);
}

void TM2::clear() {
    countdown_.clear();
    haltRinging();
    setIndicator(true);
    // label23_ is emptied along with label16_ because displayTick copies the remaining text into
    // both.
    for (QLabel* label : {label1_, label2_, label3_, label14_, label16_, label23_}) {
        label->clear();
    }
    // The display size choice is left as it is; only becomeActive goes back to the normal display.
    selectSound(CountdownSound::Ring);
    for (QLineEdit* entry : entries_) {
        entry->clear();
    }
    moveFocusVisibly(entries_[0]);
}

void TM2::backToMenu() {
    if (!confirmLeaving()) {
        return;
    }
    // becomeActive does not reset countdown_, so the countdown is cleared here; otherwise it would
    // still run when the window is shown again.
    countdown_.clear();
    haltRinging();
    context_.navigator.navigate(this, "MENU");
}

void TM2::displayTick() {
    const LocalDateTime now = context_.ports.clock.now();
    const ClockDisplay clock = ClockDisplay::at(now);
    label4_->setText(QString::fromStdString(clock.time));
    label15_->setText(QString::fromStdString(clock.date));
    // When no remaining text comes back, both labels keep their last text, which is how a stopped
    // or finished countdown keeps its final value.
    if (const auto remaining = countdown_.remainingText(now)) {
        label16_->setText(QString::fromStdString(*remaining));
        label23_->setText(label16_->text());
    }
    // While the countdown is due, the window is raised on every tick, but the ring starts only
    // once. The !ringLoop_.isRunning() test keeps later ticks from restarting it.
    if (countdown_.isDue(now)) {
        if (isMinimized()) {
            showNormal();
        }
        raise();
        activateWindow();
        if (const auto target = countdown_.target(); target && !ringLoop_.isRunning()) {
            // Whole seconds since midnight are passed, truncated: a target at 37,815,500 ms gives
            // 37815, which is 10:30:15.
            ringLoop_.start(target->date,
                            static_cast<int>(target->millisecondsSinceMidnight / 1000));
            ringTimer_->start();
            // Window managers often refuse to raise a window by itself: tell the desktop too.
            DesktopNotifier::notify(QStringLiteral("TM2"), QStringLiteral("カウントダウン"),
                                    QString::fromStdString(countdown_.targetTimeText()));
        }
    }
}

void TM2::ringTick() {
    // The duration is read on every step, so a menu change during ringing applies to the ring in
    // progress.
    const RingTick tick = ringLoop_.tick(timer_.durations.countdownSeconds(), soundOption());
    if (tick.outcome == RingOutcome::Rang) {
        // blinkPhase 1 paints the indicator white and any other phase paints it red, so the
        // indicator blinks in step with the sound.
        setIndicator(tick.blinkPhase == 1);
    } else {
        // The duration is over: the remaining time and the indicator keep their last state.
        countdown_.stop();
        // ringLoop_ is not halted here, only its timer is stopped.
        ringTimer_->stop();
    }
}

void TM2::haltRinging() {
    // All three are stopped together so that nothing keeps sounding or showing after a stop, a
    // clear or a new start.
    DesktopNotifier::withdraw(QStringLiteral("TM2"));
    ringLoop_.halt();
    ringTimer_->stop();
}

void TM2::setDuration(std::size_t choice) {
    // tellDurationSaving receives whatever setCountdownSeconds reports about saving the value
    // under the application folder.
    tellDurationSaving(context_, timer_.durations.setCountdownSeconds(
                                     context_.appFolder, kCountdownDurationChoices[choice].seconds,
                                     context_.ports.clock));
    // The checks are redrawn from the stored seconds, not from the clicked item, so the menu
    // always shows what timer_ now holds.
    showDurationChecks();
    label19_->setText(
        QString::fromStdString(countdownDurationText(timer_.durations.countdownSeconds())));
}

void TM2::showDurationChecks() {
    const auto checked = checkedCountdownChoice(timer_.durations.countdownSeconds());
    for (std::size_t i = 0; i < durationItems_.size(); ++i) {
        // An item is checked only when its position equals the one checkedCountdownChoice picks
        // for the stored seconds.
        durationItems_[i]->setChecked(checked == i);
    }
}

void TM2::showLargeDisplay(bool large) {
    // The controls above the large display keep the place and size they have without it.
    if (large) {
        // The layout is activated first so that top_->size() is current before it is frozen as the
        // fixed size.
        centralWidget()->layout()->activate();
        top_->setFixedSize(top_->size());
    } else {
        // Lifting both limits undoes the earlier setFixedSize, letting top_ follow the layout
        // again.
        top_->setMinimumSize(0, 0);
        top_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    picture1_->setVisible(large);
    setOuterSizeInTwips(this, large ? kLargeWidth : kNormalWidth,
                        large ? kLargeHeight : kNormalHeight);
    // If the fixed twip size is too small for the controls, growToItsLayout enlarges the window to
    // what its layout needs.
    growToItsLayout(this);
    centralWidget()->layout()->activate();
}

void TM2::setIndicator(bool white) {
    paintShape(shape1_, white ? kWhite : kRed);
}

CountdownSound TM2::soundOption() const {
    for (std::size_t i = 0; i < soundOptions_.size(); ++i) {
        if (soundOptions_[i]->isChecked()) {
            // The first checked option decides the sound; if none is checked, Ring is used.
            return static_cast<CountdownSound>(i);
        }
    }
    return CountdownSound::Ring;
}

void TM2::selectSound(CountdownSound sound) {
    soundOptions_[static_cast<std::size_t>(sound)]->setChecked(true);
}

bool TM2::confirmLeaving() {
    // countdown_.running() decides whether the question is asked at all.
    return mayLeave(context_, this, countdown_.running(), kLeaveQuestion);
}

// The desktop's way out (the close box, Alt+F4) discards as much as "ﾒﾆｭｰへ" does: the same
// question first, and "いいえ" keeps the window with everything running.
void TM2::closeEvent(QCloseEvent* event) {
    // Refusing the event keeps the window open, and the countdown and ringing go on.
    event->setAccepted(confirmLeaving());
}

void TM2::endProgram() {
    if (confirmLeaving()) {
        context_.navigator.endProgram();
    }
}

} // namespace vizadivu
