#pragma once

#include "common/civil_date.h"

#include <cstdint>
#include <optional>

namespace vizadivu {

// Days from start to end: 0 for the same day, 1 for consecutive days, negative when end is
// the earlier one.
std::int64_t elapsedDays(const CivilDate& start, const CivilDate& end);

// The day count days after start (before it for a negative count). A fractional count is
// rounded half away from zero first, as its display shows it. None when the day reached
// lies outside 0100/01/01–9999/12/31.
std::optional<CivilDate> dateAfterDays(const CivilDate& start, double count);

} // namespace vizadivu
