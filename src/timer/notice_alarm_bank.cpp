/*
 * Holds the ten alarm slots, each with an alarm, its ring loop and its colours, and turns the
 * window's per-alarm events into calls on them. checkTick starts a slot's loop once its alarm is
 * due. ringTick drives that loop and sets the blink colours. stop and clear keep alarm, loop and
 * colours in step.
 */
#include "timer/notice_alarm_bank.h"

#include <algorithm>

namespace vizadivu {

NoticeAlarmBank::NoticeAlarmBank(const ClockPort& clock, SoundPort& sound)
    : clock_(clock), sound_(sound) {
    slots_.reserve(kAlarmCount);
    for (int k = 1; k <= kAlarmCount; ++k) {
        // Every loop shares the bank's clock and sound ports. Slots are filled in order, so alarm
        // k sits at index k - 1.
        slots_.push_back(Slot{{}, NoticeRingLoop(clock, sound), {}});
    }
}

NoticeAlarmBank::Slot& NoticeAlarmBank::slot(int k) {
    return slots_.at(static_cast<std::size_t>(k - 1));
}

const NoticeAlarmBank::Slot& NoticeAlarmBank::slot(int k) const {
    return slots_.at(static_cast<std::size_t>(k - 1));
}

TimeEntryOutcome NoticeAlarmBank::enter(int k, std::string_view boxText) {
    return slot(k).alarm.enter(boxText, clock_.now());
}

void NoticeAlarmBank::timeBoxFocused(int k, bool& returnFlag) {
    slot(k).alarm.timeBoxFocused(returnFlag);
}

DueCheck NoticeAlarmBank::checkTick(int k) {
    Slot& s = slot(k);
    // The state is read before checkDue, which turns Armed into Ringing. So the first due tick
    // reports BecameDue and later ones report Due.
    const bool wasRinging = s.alarm.state() == AlarmState::Ringing;
    if (!s.alarm.checkDue(clock_.now())) {
        return DueCheck::NotDue;
    }
    if (!s.ringLoop.isRunning()) {
        s.ringLoop.start(s.alarm.targetSeconds());
    }
    return wasRinging ? DueCheck::Due : DueCheck::BecameDue;
}

RingOutcome NoticeAlarmBank::ringTick(int k, double durationSeconds, const SoundEntry& entry) {
    Slot& s = slot(k);
    const RingTick tick = s.ringLoop.tick(durationSeconds, entry);
    if (tick.outcome == RingOutcome::Rang) {
        // The colours follow the loop's blink phase: phase 1 shows the quiet colours, phase 0 the
        // alert ones.
        s.colours = tick.blinkPhase == 1 ? kQuietColours : kAlertColours;
    } else if (tick.outcome == RingOutcome::Ended) {
        stop(k);
    }
    return tick.outcome;
}

void NoticeAlarmBank::stop(int k) {
    Slot& s = slot(k);
    s.ringLoop.halt();
    const AlarmState before = s.alarm.state();
    s.alarm.stop();
    // The colours switch to alert only when stop actually changed the state, so stopping an idle
    // or already stopped alarm leaves them unchanged.
    if (before != s.alarm.state()) {
        s.colours = kAlertColours;
    }
}

void NoticeAlarmBank::clear(int k) {
    Slot& s = slot(k);
    s.alarm.clear();
    s.ringLoop.reset();
    s.colours = kQuietColours;
}

void NoticeAlarmBank::clearAll() {
    for (int k = 1; k <= kAlarmCount; ++k) {
        clear(k);
    }
}

bool NoticeAlarmBank::anyArmedOrRinging() const {
    return std::ranges::any_of(slots_, [](const Slot& s) {
        const AlarmState state = s.alarm.state();
        return state == AlarmState::Armed || state == AlarmState::Ringing;
    });
}

bool NoticeAlarmBank::sampleAndClear(int k, const SoundEntry& entry) {
    if (entry.hasFile()) {
        sound_.playFile(*entry.file);
    } else {
        sound_.beep();
    }
    return clearIfRung(k);
}

bool NoticeAlarmBank::clearIfRung(int k) {
    const AlarmState state = slot(k).alarm.state();
    if (state != AlarmState::Ringing && state != AlarmState::Stopped) {
        return false;
    }
    clear(k);
    return true;
}

} // namespace vizadivu
