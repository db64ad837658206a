#pragma once

#include "common/ports/clock_port.h"

#include <cstdint>

namespace vizadivu {

// Whole seconds from 0001/01/01 00:00:00 to a local date and time (fractions dropped), so
// that spans between two clock readings count across midnight and over several days.
std::int64_t localSeconds(const LocalDateTime& time);
// The local date and time (whole second) of a count of localSeconds.
LocalDateTime localDateTimeAt(std::int64_t seconds);

} // namespace vizadivu
