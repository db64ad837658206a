#include "timer/second_ticker.h"

#include "timer/clock_display.h"

namespace vizadivu {

SecondTicker::SecondTicker(const ClockPort& clock, std::function<void()> onSecond, QObject* parent)
    : QTimer(parent), clock_(clock), onSecond_(std::move(onSecond)) {
    setSingleShot(true);
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, &SecondTicker::tickAndReschedule);
}

void SecondTicker::begin() {
    tickAndReschedule();
}

void SecondTicker::tickAndReschedule() {
    onSecond_();
    // A millisecond past the boundary, so the clock has surely turned when we look.
    start(millisecondsToNextSecond(clock_.now()) + 1);
}

} // namespace vizadivu
