#include "timer/tm1_window.h"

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

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace vizadivu {
namespace {

constexpr double kNormalWidth = 6630;
constexpr double kLargeWidth = 13635;
constexpr int kCheckTickMs = 100;
constexpr int kEnterKey = 13;
constexpr int kLeftKey = 37;
constexpr int kUpKey = 38;
constexpr int kDownKey = 40;
constexpr const char* kLeaveQuestion = "設定中のアラームは解除されます。よろしいですか？";

// The object names of each alarm's controls, alarm 1 first.
struct RowNames {
    const char* time;
    const char* memo;
    const char* stop;
    const char* clear;
    const char* target;
    const char* number;
    const char* numberCaption;
    const char* soundName;
    const char* shape;
    const char* check;
    const char* ring;
};

constexpr RowNames kRowNames[NoticeAlarmBank::kAlarmCount] = {
    {"Text1", "Text6", "Command1", "Command6", "Label2", "Label10", "１", "Label34", "Shape1",
     "Timer1", "Timer2"},
    {"Text2", "Text7", "Command2", "Command7", "Label3", "Label11", "２", "Label35", "Shape2",
     "Timer3", "Timer4"},
    {"Text3", "Text8", "Command3", "Command8", "Label4", "Label12", "３", "Label20", "Shape3",
     "Timer5", "Timer6"},
    {"Text4", "Text9", "Command4", "Command9", "Label5", "Label13", "４", "Label26", "Shape4",
     "Timer7", "Timer8"},
    {"Text5", "Text10", "Command5", "Command10", "Label6", "Label14", "５", "Label27", "Shape5",
     "Timer9", "Timer10"},
    {"Text16", "Text11", "Command20", "Command15", "Label21", "Label19", "６", "Label28", "Shape6",
     "Timer11", "Timer12"},
    {"Text17", "Text12", "Command21", "Command16", "Label22", "Label18", "７", "Label29", "Shape7",
     "Timer13", "Timer14"},
    {"Text18", "Text13", "Command22", "Command17", "Label23", "Label17", "８", "Label36", "Shape8",
     "Timer15", "Timer16"},
    {"Text19", "Text14", "Command23", "Command18", "Label24", "Label16", "９", "Label37", "Shape9",
     "Timer17", "Timer18"},
    {"Text20", "Text15", "Command24", "Command19", "Label25", "Label15", "10", "Label38", "Shape10",
     "Timer19", "Timer20"},
};

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Each alarm's desktop notice, so that stopping the alarm takes its own notice away.
QString noticeKey(int k) {
    return QStringLiteral("TM1-%1").arg(k);
}

} // namespace

TM1::TM1(AppContext& context, TimerSharedState& timer)
    : context_(context), timer_(timer), bank_(context.ports.clock, context.ports.sound) {
    setObjectName(QStringLiteral("TM1"));
    setWindowTitle(QStringLiteral("お知らせアラーム"));
    addHelpToolBar(this, context_);
    buildMenus();
    buildControls();
    clockTicker_ = new SecondTicker(
        context_.ports.clock, [this] { showClock(); }, this);
    clockTicker_->setObjectName(QStringLiteral("Timer21"));
    loadSoundsAndChecks();
    finishWindow(this);
    showLargeClock(false);
    clockTicker_->begin();
}

void TM1::buildMenus() {
    QMenu* m1 = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    m1->setObjectName(QStringLiteral("M1"));
    connect(addNamedAction(m1, "M12", QStringLiteral("時刻の大きい表示(&Z)")), &QAction::triggered,
            this, [this] { showLargeClock(true); });
    connect(addNamedAction(m1, "M11", QStringLiteral("終了(&E)")), &QAction::triggered, this,
            &TM1::endProgram);

    QMenu* m2 = menuBar()->addMenu(QStringLiteral("設定(&S)"));
    m2->setObjectName(QStringLiteral("M2"));
    QMenu* m21 = m2->addMenu(QStringLiteral("ｱﾗｰﾑ音の鳴り続ける時間を設定"));
    m21->setObjectName(QStringLiteral("M21"));
    for (std::size_t i = 0; i < kNoticeDurationChoices.size(); ++i) {
        const NoticeDurationChoice& choice = kNoticeDurationChoices[i];
        durationItems_[i] = addNamedAction(m21, choice.menuName, QString::fromUtf8(choice.caption));
        durationItems_[i]->setCheckable(true);
        connect(durationItems_[i], &QAction::triggered, this, [this, i] { setNoticeDuration(i); });
    }
    connect(addNamedAction(m2, "M22", QStringLiteral("音源設定(&G)")), &QAction::triggered, this,
            [this] {
                if (confirmLeaving()) {
                    context_.navigator.navigate(this, "ONGEN");
                }
            });

    QMenu* m3 = menuBar()->addMenu(QStringLiteral("ﾂｰﾙ(&T)"));
    m3->setObjectName(QStringLiteral("M3"));
    connect(addNamedAction(m3, "M31", QStringLiteral("QV電卓")), &QAction::triggered, this,
            &TM1::startCalculator);

    QMenu* m4 = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    m4->setObjectName(QStringLiteral("M4"));
    connect(addNamedAction(m4, "M41", QStringLiteral("ﾍﾙﾌﾟ(&H)")), &QAction::triggered, this,
            [this] { openManual(context_, this); });
}

void TM1::buildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);

    auto* top = new QHBoxLayout;
    top->addWidget(makeLabel(central, "Label8", QStringLiteral("現在時間：")));
    label1_ = makeLabel(central, "Label1");
    top->addWidget(label1_);
    top->addStretch();
    top->addWidget(makeLabel(central, "Label32", QStringLiteral("ｱﾗｰﾑ音時間：")));
    label31_ = makeLabel(central, "Label31");
    top->addWidget(label31_);

    auto* command11 = makeButton(central, "Command11", QStringLiteral("全クリア"));
    command25_ = makeButton(central, "Command25", QStringLiteral("大きい表示"));
    command26_ = makeButton(central, "Command26", QStringLiteral("小さい表示"));
    command14_ = makeButton(central, "Command14", QStringLiteral("最小化"));
    auto* command13 = makeButton(central, "Command13", QStringLiteral("ﾒﾆｭｰへ"));
    auto* command12 = makeButton(central, "Command12", QStringLiteral("終了"));
    connect(command11, &QPushButton::clicked, this, &TM1::clearAll);
    connect(command25_, &QPushButton::clicked, this, [this] { showLargeClock(true); });
    connect(command26_, &QPushButton::clicked, this, [this] { showLargeClock(false); });
    connect(command14_, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(command13, &QPushButton::clicked, this, &TM1::backToMenu);
    connect(command12, &QPushButton::clicked, this, &TM1::endProgram);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button :
         {command11, command25_, command26_, command14_, command13, command12}) {
        buttons->addWidget(button);
    }

    auto* controls = new QVBoxLayout;
    controls->addLayout(top);
    controls->addWidget(buildAlarmRows(central));
    controls->addWidget(
        makeLabel(central, "Label30", QStringLiteral("● 指定時間入力例：13時8分20秒→ 13．08．20")));
    controls->addLayout(buttons);

    auto* layout = new QHBoxLayout(central);
    layout->addLayout(controls);
    layout->addWidget(buildLargeClock(central), 1);
}

QWidget* TM1::buildAlarmRows(QWidget* parent) {
    auto* panel = new QWidget(parent);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(makeLabel(panel, "Label39", QStringLiteral("ＮＯ")), 0, 0);
    grid->addWidget(makeLabel(panel, "Label9", QStringLiteral("指定時間：(例 13：08：20)")), 0, 1,
                    1, 3);
    grid->addWidget(makeLabel(panel, "Label7", QStringLiteral("メモ")), 0, 5);
    for (int k = 1; k <= NoticeAlarmBank::kAlarmCount; ++k) {
        buildRow(panel, k);
        const Row& r = row(k);
        int column = 0;
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 r.number, r.time, r.target, r.soundName, r.shape, r.memo, r.stop, r.clear}) {
            grid->addWidget(widget, k, column++);
        }
    }
    grid->setColumnStretch(5, 1);
    return panel;
}

void TM1::buildRow(QWidget* parent, int k) {
    const RowNames& names = kRowNames[k - 1];
    Row& r = row(k);
    r.number = makeLabel(parent, names.number, QString::fromUtf8(names.numberCaption));
    r.time = makeBox(parent, names.time);
    r.time->setFixedWidth(twips(960));
    r.target = makeLabel(parent, names.target);
    r.target->setMinimumWidth(twips(840));
    r.soundName = makeLabel(parent, names.soundName);
    // The longest name shows whole and keeps clear of the indicator beside it.
    r.soundName->setMinimumWidth(fullWidthTextWidth(r.soundName, kLongestSoundName) + twips(60));
    r.shape = makeShape(parent, names.shape);
    r.memo = makeBox(parent, names.memo);
    r.stop = makeButton(parent, names.stop, QStringLiteral("停止"));
    r.clear = makeButton(parent, names.clear, QStringLiteral("クリア"));
    for (QPushButton* button : {r.stop, r.clear}) {
        button->setMinimumWidth(0);
        button->setMaximumWidth(button->fontMetrics().horizontalAdvance(button->text()) +
                                twips(150));
    }
    for (QLabel* label : {r.number, r.soundName}) {
        label->setToolTip(QStringLiteral("ｻﾝﾌﾟﾙ音が鳴ります"));
        label->setCursor(Qt::PointingHandCursor);
    }
    for (QObject* watched :
         std::initializer_list<QObject*>{r.time, r.memo, r.number, r.soundName, r.target}) {
        watched->installEventFilter(this);
    }
    connect(r.stop, &QPushButton::clicked, this, [this, k] { stopAlarm(k); });
    connect(r.clear, &QPushButton::clicked, this, [this, k] { clearAlarm(k); });

    r.check = new QTimer(this);
    r.check->setObjectName(QLatin1String(names.check));
    r.check->setInterval(kCheckTickMs);
    connect(r.check, &QTimer::timeout, this, [this, k] { checkTick(k); });
    r.ring = new QTimer(this);
    r.ring->setObjectName(QLatin1String(names.ring));
    connect(r.ring, &QTimer::timeout, this, [this, k] { ringTick(k); });
}

QWidget* TM1::buildLargeClock(QWidget* parent) {
    picture1_ = makeLargeDisplay(parent, "Label40", 90, label40_);
    label41_ = makeLabel(picture1_, "Label41");
    label42_ = makeLabel(picture1_, "Label42");
    for (QLabel* label : {label41_, label42_}) {
        label->setAlignment(Qt::AlignCenter);
        setPointSize(label, 36);
        picture1_->layout()->addWidget(label);
    }
    return picture1_;
}

void TM1::loadSoundsAndChecks() {
    // A sound table that cannot be read leaves the duration unchecked; the alarms still work
    // and the ones without a sound file beep.
    const SoundTable::Outcome loading =
        timer_.soundTable.load(context_.appFolder, context_.ports.clock);
    if (!loading.notice.empty()) {
        context_.ports.messages.show("CHECK", loading.notice, MessageIcon::Warning);
    }
    if (loading.ok) {
        showDurationChecks();
    }
}

void TM1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        // The frame is known only now: keep the outer width.
        applyWidth();
        becomeActive();
    }
}

void TM1::becomeActive() {
    workingDuration_ = timer_.durations.noticeSeconds();
    label31_->setText(text(noticeDurationText(workingDuration_)));
    for (int k = 1; k <= NoticeAlarmBank::kAlarmCount; ++k) {
        row(k).soundName->setText(text(timer_.soundTable.entry(k).nameText()));
    }
    row(1).time->setEnabled(true);
    focusTimeBox(1);
}

bool TM1::eventFilter(QObject* watched, QEvent* event) {
    for (int k = 1; k <= NoticeAlarmBank::kAlarmCount; ++k) {
        const Row& r = row(k);
        if (event->type() == QEvent::KeyPress && (watched == r.time || watched == r.memo)) {
            const int key = windowsKeyCode(*static_cast<QKeyEvent*>(event));
            return watched == r.time ? timeBoxKey(k, key) : memoBoxKey(k, key);
        }
        if (event->type() == QEvent::FocusIn && watched == r.time) {
            // Coming back from another application or from a menu is no new visit to the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                timeBoxFocused(k);
            }
        }
        if (event->type() == QEvent::MouseButtonPress &&
            (watched == r.number || watched == r.soundName || watched == r.target)) {
            labelClicked(k, watched != r.target);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TM1::timeBoxKey(int k, int key) {
    switch (key) {
    case kUpKey:
        focusTimeBoxStepping(k, -1);
        return true;
    case kDownKey:
        focusTimeBoxStepping(k, +1);
        return true;
    case kEnterKey:
        enterTime(k);
        return true;
    default:
        return false;
    }
}

bool TM1::memoBoxKey(int k, int key) {
    if (key == kLeftKey) {
        focusTimeBox(k);
        return true;
    }
    if (key != kEnterKey) {
        return false;
    }
    if (k == NoticeAlarmBank::kAlarmCount) {
        moveFocusVisibly(command14_);
    } else if (bank_.alarm(k + 1).timeBoxEnabled()) {
        focusTimeBox(k + 1);
    } else {
        // The next alarm rings or has rung: its time box stays locked until it is cleared.
        moveFocusVisibly(row(k + 1).memo);
    }
    return true;
}

void TM1::enterTime(int k) {
    Row& r = row(k);
    switch (bank_.enter(k, r.time->text().toStdString())) {
    case TimeEntryOutcome::FocusMemo:
        moveFocusVisibly(r.memo);
        return;
    case TimeEntryOutcome::Beep:
        context_.ports.sound.beep();
        return;
    case TimeEntryOutcome::Armed:
        r.time->clear();
        refreshRow(k);
        moveFocusVisibly(r.memo);
        r.check->start();
        return;
    case TimeEntryOutcome::AlreadyPassed:
        r.time->clear();
        refreshRow(k);
        context_.ports.messages.show("CHECK", "時間既に経過しています！", MessageIcon::Warning);
        return;
    case TimeEntryOutcome::NotATime:
        r.time->clear();
        refreshRow(k);
        context_.ports.messages.show("CHECK", "時間の指定が正しくありません（例 13.08.20）！",
                                     MessageIcon::Warning);
        return;
    }
}

// Arrow keys pass over the locked time boxes of ringing or stopped alarms; below alarm 10
// comes its memo box.
void TM1::focusTimeBoxStepping(int k, int step) {
    for (int next = k + step; next >= 1 && next <= NoticeAlarmBank::kAlarmCount; next += step) {
        if (bank_.alarm(next).timeBoxEnabled()) {
            focusTimeBox(next);
            return;
        }
    }
    if (step > 0) {
        moveFocusVisibly(row(NoticeAlarmBank::kAlarmCount).memo);
    }
}

void TM1::focusTimeBox(int k) {
    QLineEdit* box = row(k).time;
    if (!box->isEnabled()) {
        return;
    }
    if (box->hasFocus()) {
        timeBoxFocused(k);
    } else if (isActiveWindow()) {
        moveFocusVisibly(box);
    } else {
        // The focus event arrives only once the window is active, and then as a return to
        // the window: take the visit now.
        timeBoxFocused(k);
        moveFocusVisibly(box);
    }
}

void TM1::timeBoxFocused(int k) {
    bank_.timeBoxFocused(k, timer_.returnFlag);
    if (bank_.alarm(k).state() == AlarmState::Idle) {
        row(k).check->stop();
    }
    refreshRow(k);
}

void TM1::checkTick(int k) {
    Row& r = row(k);
    const DueCheck due = bank_.checkTick(k);
    if (due == DueCheck::NotDue) {
        if (bank_.alarm(k).state() != AlarmState::Armed) {
            r.check->stop();
        }
        return;
    }
    if (isMinimized() || isMaximized()) {
        showNormal();
    }
    raise();
    activateWindow();
    refreshRow(k);
    if (!r.ring->isActive() && bank_.ringLoop(k).isRunning()) {
        r.ring->start(bank_.ringLoop(k).tickIntervalMs());
    }
    moveFocusVisibly(r.stop);
    if (due == DueCheck::BecameDue) {
        const std::string memo = r.memo->text().toStdString();
        DesktopNotifier::notify(
            noticeKey(k), QStringLiteral("お知らせアラーム %1").arg(k),
            text(bank_.alarm(k).target() + (memo.empty() ? std::string() : "  " + memo)));
    }
}

void TM1::ringTick(int k) {
    Row& r = row(k);
    const RingOutcome outcome = bank_.ringTick(k, workingDuration_, timer_.soundTable.entry(k));
    if (outcome == RingOutcome::Rang) {
        if (r.ring->interval() != bank_.ringLoop(k).tickIntervalMs()) {
            r.ring->setInterval(bank_.ringLoop(k).tickIntervalMs());
        }
    } else {
        r.ring->stop();
        r.check->stop();
    }
    refreshRow(k);
}

void TM1::stopAlarm(int k) {
    bank_.stop(k);
    DesktopNotifier::withdraw(noticeKey(k));
    row(k).ring->stop();
    row(k).check->stop();
    refreshRow(k);
}

void TM1::clearAlarm(int k) {
    bank_.clear(k);
    afterClear(k);
    focusTimeBox(k);
}

void TM1::clearAll() {
    bank_.clearAll();
    for (int k = 1; k <= NoticeAlarmBank::kAlarmCount; ++k) {
        afterClear(k);
    }
    focusTimeBox(1);
}

void TM1::labelClicked(int k, bool sample) {
    const bool cleared =
        sample ? bank_.sampleAndClear(k, timer_.soundTable.entry(k)) : bank_.clearIfRung(k);
    if (cleared) {
        afterClear(k);
    }
    focusTimeBox(k);
}

void TM1::afterClear(int k) {
    DesktopNotifier::withdraw(noticeKey(k));
    Row& r = row(k);
    r.memo->clear();
    r.check->stop();
    r.ring->stop();
    r.ring->setInterval(NoticeRingLoop::kTickMs);
    refreshRow(k);
}

void TM1::refreshRow(int k) {
    Row& r = row(k);
    const NoticeAlarm& alarm = bank_.alarm(k);
    r.target->setText(text(alarm.targetLabel()));
    r.time->setEnabled(alarm.timeBoxEnabled());
    const AlarmColours& colours = bank_.colours(k);
    paintShape(r.shape, colours.indicator);
    paintBox(r.memo, colours.memo);
}

void TM1::showLargeClock(bool large) {
    if (large) {
        timer_.returnFlag = true;
    }
    picture1_->setVisible(large);
    command25_->setVisible(!large);
    command26_->setVisible(large);
    applyWidth();
}

void TM1::applyWidth() {
    setOuterWidthInTwips(this, picture1_->isVisibleTo(this) ? kLargeWidth : kNormalWidth,
                         picture1_);
}

void TM1::showClock() {
    const ClockDisplay clock = ClockDisplay::at(context_.ports.clock.now());
    label1_->setText(text(clock.time));
    label40_->setText(text(clock.time));
    label41_->setText(text(clock.date));
    label42_->setText(text(clock.weekday));
}

void TM1::setNoticeDuration(std::size_t choice) {
    if (!timer_.durations.setNoticeSeconds(context_.appFolder,
                                           kNoticeDurationChoices[choice].seconds)) {
        context_.ports.messages.show("CHECK", "鳴動時間を保存できませんでした！",
                                     MessageIcon::Warning);
    }
    workingDuration_ = timer_.durations.noticeSeconds();
    showDurationChecks();
    label31_->setText(text(noticeDurationText(workingDuration_)));
}

void TM1::showDurationChecks() {
    const auto checked = checkedNoticeChoice(timer_.durations.noticeSeconds());
    for (std::size_t i = 0; i < durationItems_.size(); ++i) {
        durationItems_[i]->setChecked(checked == i);
    }
}

void TM1::startCalculator() {
    // The suite's own program, started again as a separate process; this window stays.
    const std::string program = (context_.programFolder / "vizadivu").string();
    if (!context_.ports.processes.startDetached(program)) {
        context_.ports.messages.show(
            "お知らせアラーム", "QV電卓を起動できませんでした！\n" + program, MessageIcon::Warning);
    }
}

void TM1::backToMenu() {
    if (!confirmLeaving()) {
        return;
    }
    bank_.clearAll();
    timer_.returnFlag = false;
    context_.navigator.navigate(this, "MENU");
}

bool TM1::confirmLeaving() {
    return mayLeave(context_, this, bank_.anyArmedOrRinging(), kLeaveQuestion);
}

void TM1::endProgram() {
    if (confirmLeaving()) {
        context_.navigator.endProgram();
    }
}

} // namespace vizadivu
