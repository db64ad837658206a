#pragma once

#include "common/civil_date.h"

#include <cstdint>

namespace vizadivu {

struct LocalDateTime {
    CivilDate date;
    std::int64_t millisecondsSinceMidnight = 0;
};

// The local wall clock.
class ClockPort {
  public:
    virtual ~ClockPort() = default;
    virtual LocalDateTime now() const = 0;
};

} // namespace vizadivu
