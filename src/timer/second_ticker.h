#pragma once

#include "common/ports/clock_port.h"

#include <QTimer>
#include <functional>

namespace vizadivu {

// Calls back once at start and then each time the clock's second changes. Clocks that the
// original designs refreshed every millisecond wake up once a second this way.
class SecondTicker : public QTimer {
    Q_OBJECT

  public:
    SecondTicker(const ClockPort& clock, std::function<void()> onSecond, QObject* parent);

    // Calls back now and from then on at every change of second.
    void begin();
    void end() { stop(); }

  private:
    void tickAndReschedule();

    const ClockPort& clock_;
    std::function<void()> onSecond_;
};

} // namespace vizadivu
