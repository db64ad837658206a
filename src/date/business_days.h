#pragma once

#include "common/civil_date.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace vizadivu {

inline constexpr std::string_view kZeroBusinessDaysMessage =
    "営業日数は0以外の整数で入力してください！";

// Which days are off besides Saturdays, Sundays and national holidays.
struct BusinessDayRule {
    // 29 December to 3 January.
    bool yearEndOff = false;
};

// A period's days, both ends included.
struct BusinessDayCount {
    std::int64_t businessDays = 0;
    std::int64_t calendarDays = 0;
    std::int64_t daysOff = 0;
    bool operator==(const BusinessDayCount&) const = default;
};

// An answer, or the refusal to give the user when holidays or dates beyond the supported
// range would be needed.
template <typename Value> using BusinessDayAnswer = std::variant<Value, std::string_view>;

// The business days from a to b, both included, in either order.
BusinessDayAnswer<BusinessDayCount> countBusinessDays(const CivilDate& a, const CivilDate& b,
                                                      BusinessDayRule rule);

// The count-th business day after from (before it for a negative count); from itself is
// never counted.
BusinessDayAnswer<CivilDate> nthBusinessDay(const CivilDate& from, std::int64_t count,
                                            BusinessDayRule rule);

} // namespace vizadivu
