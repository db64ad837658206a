/*
 * Supplies the clock port's current local date and time from Qt.
 */
#pragma once

#include "common/ports/clock_port.h"

namespace vizadivu {

class QtClockPort : public ClockPort {
  public:
    LocalDateTime now() const override;
};

} // namespace vizadivu
