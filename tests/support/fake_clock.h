#pragma once

#include "common/ports/clock_port.h"

namespace vizadivu {

// A clock the test sets and advances.
class FakeClock : public ClockPort {
  public:
    LocalDateTime now() const override { return now_; }
    void set(const CivilDate& date, std::int64_t millisecondsSinceMidnight) {
        now_ = {date, millisecondsSinceMidnight};
    }
    // Moves on by ms, across midnight into the next day when needed.
    void advance(std::int64_t ms) {
        now_.millisecondsSinceMidnight += ms;
        while (now_.millisecondsSinceMidnight >= 86'400'000) {
            now_.millisecondsSinceMidnight -= 86'400'000;
            now_.date = dateFromDayNumber(dayNumber(now_.date) + 1);
        }
    }

  private:
    LocalDateTime now_{{2026, 12, 12}, 9 * 3'600'000};
};

} // namespace vizadivu
