/*
 * Runs the notice-alarm window. Keys, focus changes and clicks on the ten rows reach eventFilter,
 * which calls the NoticeAlarmBank bank_; bank_ decides each alarm's state, and refreshRow copies
 * that state back into the row's target text, time-box enablement and colours. Each row has two
 * timers: check polls bank_ while the alarm is armed, and once it is due, raises the window and
 * starts ring, which drives the sound until bank_ reports something other than Rang. The sound
 * table, durations and return flag live in the shared TimerSharedState. Every way out first asks
 * confirmLeaving while any alarm is armed or ringing.
 */
#include "timer/tm1_window.h"

#include "shell/app_context.h"
#include "shell/key_codes.h"
#include "shell/window_setup.h"
#include "timer/clock_display.h"
#include "timer/desktop_notifier.h"
#include "timer/duration_choices.h"
#include "timer/second_ticker.h"
#include "timer/timer_shared_state.h"
#include "timer/timer_window_kit.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace vizadivu {
namespace {

// Key codes compared with windowsKeyCode's result, for Enter, Left, Up and Down.
constexpr int kEnterKey = 13;
constexpr int kLeftKey = 37;
constexpr int kUpKey = 38;
constexpr int kDownKey = 40;
constexpr const char* kLeaveQuestion = "設定中のアラームは解除されます。よろしいですか？";

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Each alarm's desktop notice, so that stopping the alarm takes its own notice away.
QString noticeKey(int k) {
    // For example, alarm 3's notice key is "TM1-3".
    return QStringLiteral("TM1-%1").arg(k);
}

} // namespace

TM1::TM1(AppContext& context, TimerSharedState& timer)
    : context_(context), timer_(timer), bank_(context.ports.clock, context.ports.sound) {
    setObjectName(QStringLiteral("TM1"));
    setWindowTitle(QStringLiteral("お知らせアラーム"));
    addHelpToolBar(this, context_);
    // Order matters: the menus and controls must exist before loadSoundsAndChecks ticks the
    // duration items and before showLargeClock(false) touches picture1_ and the buttons. The
    // ticker begins last, once its labels exist.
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
    // A spontaneous show comes from the window system, such as being restored from minimized. Only
    // a show requested by the program re-reads the settings and takes focus.
    if (!event->spontaneous()) {
        // The frame is known only now: keep the outer width.
        applyWidth();
        becomeActive();
    }
}

void TM1::becomeActive() {
    // Re-reads the shared duration and the sound names on every non-spontaneous show, so values
    // changed while the window was hidden appear.
    workingDuration_ = timer_.durations.noticeSeconds();
    label31_->setText(text(noticeDurationText(workingDuration_)));
    showSoundNames();
    // Alarm 1's box is enabled first because focusTimeBox does nothing with a disabled box.
    row(1).time->setEnabled(true);
    focusTimeBox(1);
}

bool TM1::eventFilter(QObject* watched, QEvent* event) {
    // Searches the rows for the one that owns `watched`. Key presses and label clicks return at
    // once; focus events fall through to the base filter, so the box still receives them.
    for (int k = 1; k <= NoticeAlarmBank::kAlarmCount; ++k) {
        const Row& r = row(k);
        if (event->type() == QEvent::KeyPress && (watched == r.time || watched == r.memo)) {
            const int key = windowsKeyCode(*static_cast<QKeyEvent*>(event));
            // A key that timeBoxKey or memoBoxKey does not handle returns false and reaches the
            // box as usual.
            return watched == r.time ? timeBoxKey(k, key) : memoBoxKey(k, key);
        }
        if (event->type() == QEvent::FocusIn && watched == r.time) {
            // Coming back from another application or from a menu is no new visit to the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                timeBoxFocused(k);
            }
        }
        if (event->type() == QEvent::FocusOut && watched == r.memo) {
            // A memo longer than its box shows its beginning, not the end last typed.
            r.memo->setCursorPosition(0);
        }
        if (event->type() == QEvent::MouseButtonPress &&
            (watched == r.number || watched == r.soundName || watched == r.target)) {
            // The number and sound-name labels play the sample and clear the alarm; the target
            // label only clears an alarm that has rung. Returning true swallows the press.
            labelClicked(k, watched != r.target);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TM1::timeBoxKey(int k, int key) {
    // Up and Down step to the nearest enabled time box. Enter submits the typed time. Any other
    // key is left to the box.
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
    // From alarm 10's memo, Enter goes to the 最小化 button.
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
    // FocusMemo leaves the typed text in place. Armed, AlreadyPassed and NotATime empty the box
    // and refresh the row, and only Armed starts polling.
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
    // For example, from alarm 4 going up with alarm 3 locked, it tries 3, then 2, then 1. If none
    // is enabled, focus stays where it was. Stepping down past alarm 10 instead lands in alarm
    // 10's memo.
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
    // A box that already has focus gets no new focus event, so the visit is taken here.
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
    // bank_ is given the return flag to decide whether this visit clears the alarm. An alarm that
    // ends up Idle stops its polling.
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
        // When nothing is due, polling stops only once the alarm has left Armed, for example after
        // being cleared.
        if (bank_.alarm(k).state() != AlarmState::Armed) {
            r.check->stop();
        }
        return;
    }
    // A due alarm restores, raises and activates the window, then puts focus on its stop button.
    if (isMinimized() || isMaximized()) {
        showNormal();
    }
    raise();
    activateWindow();
    refreshRow(k);
    // The ring timer is started once, with the ring loop's current tick length, and only while the
    // loop is running.
    if (!r.ring->isActive() && bank_.ringLoop(k).isRunning()) {
        r.ring->start(bank_.ringLoop(k).tickIntervalMs());
    }
    moveFocusVisibly(r.stop);
    // The desktop notice is sent only when the alarm first becomes due, not on later due ticks.
    // Its text is the target, followed by two spaces and the memo when there is a memo.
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
        // Only a changed tick length is written back to the timer.
        if (r.ring->interval() != bank_.ringLoop(k).tickIntervalMs()) {
            r.ring->setInterval(bank_.ringLoop(k).tickIntervalMs());
        }
    } else {
        // Any outcome other than Rang ends both the ringing and the polling.
        r.ring->stop();
        r.check->stop();
    }
    refreshRow(k);
}

void TM1::stopAlarm(int k) {
    // bank_ is updated first so that refreshRow paints the stopped state. Unlike a clear, stopping
    // keeps the memo.
    bank_.stop(k);
    DesktopNotifier::withdraw(noticeKey(k));
    row(k).ring->stop();
    row(k).check->stop();
    refreshRow(k);
}

void TM1::clearAlarm(int k) {
    // afterClear undoes the row's notice, memo and timers; focus then returns to the now-unlocked
    // time box.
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
    // Both calls report whether the alarm was cleared, and only then is the row reset.
    const bool cleared =
        sample ? bank_.sampleAndClear(k, timer_.soundTable.entry(k)) : bank_.clearIfRung(k);
    if (cleared) {
        afterClear(k);
    }
    // Focus goes to the row's time box either way; if the box is still locked, focusTimeBox leaves
    // the focus where it is.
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
    // bank_ holds the state and the row only mirrors it, so every change to an alarm ends in this
    // call.
    r.target->setText(text(alarm.targetLabel()));
    r.time->setEnabled(alarm.timeBoxEnabled());
    const AlarmColours& colours = bank_.colours(k);
    paintShape(r.shape, colours.indicator);
    paintBox(r.memo, colours.memo);
}

void TM1::showClock() {
    // One reading of the clock fills all four labels, so they never show different seconds.
    const ClockDisplay clock = ClockDisplay::at(context_.ports.clock.now());
    label1_->setText(text(clock.time));
    label40_->setText(text(clock.time));
    label41_->setText(text(clock.date));
    label42_->setText(text(clock.weekday));
}

void TM1::setNoticeDuration(std::size_t choice) {
    // The save result is reported first. The working duration is then read back from the shared
    // state rather than taken from the chosen value.
    tellDurationSaving(context_, timer_.durations.setNoticeSeconds(
                                     context_.appFolder, kNoticeDurationChoices[choice].seconds,
                                     context_.ports.clock));
    workingDuration_ = timer_.durations.noticeSeconds();
    showDurationChecks();
    label31_->setText(text(noticeDurationText(workingDuration_)));
}

void TM1::showDurationChecks() {
    // Ticks only the item whose index equals checkedNoticeChoice's result and unticks the others.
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
            "お知らせアラーム", "VO電卓を起動できませんでした！\n" + program, MessageIcon::Warning);
    }
}

void TM1::backToMenu() {
    if (!confirmLeaving()) {
        return;
    }
    // Leaving clears every alarm and the return flag before moving to the menu.
    bank_.clearAll();
    timer_.returnFlag = false;
    context_.navigator.navigate(this, "MENU");
}

bool TM1::confirmLeaving() {
    return mayLeave(context_, this, bank_.anyArmedOrRinging(), kLeaveQuestion);
}

// The desktop's way out (the close box, Alt+F4) discards as much as "ﾒﾆｭｰへ" does: the same
// question first, and "いいえ" keeps the window with everything running.
void TM1::closeEvent(QCloseEvent* event) {
    // The close is accepted only when nothing is timing or the user answers yes.
    event->setAccepted(confirmLeaving());
}

void TM1::endProgram() {
    // Ends the program only after the same confirmation.
    if (confirmLeaving()) {
        context_.navigator.endProgram();
    }
}

} // namespace vizadivu
