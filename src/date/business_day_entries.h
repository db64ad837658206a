#pragma once

#include "date/business_days.h"
#include "date/holiday_calendar.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vizadivu {

// A typed count of business days (leading-number reading): a whole number other than 0,
// negative for days before; a count beyond any span of known holidays stays beyond it.
std::variant<std::int64_t, std::string_view> readBusinessDayCount(std::string_view text);

// "2025/05/07 水曜日".
std::string dateWithWeekday(const CivilDate& date);

// A period's answer as one line to copy: "営業日 3日（暦日 7日・休日 4日）".
std::string periodSummary(const BusinessDayCount& count);

// One holiday as the list shows it: date, weekday, name.
std::vector<std::string> holidayColumns(const Holiday& holiday);
// The holidays as lines of tab-separated columns, each line ending in a line feed.
std::string holidaysAsTabSeparated(const std::vector<Holiday>& holidays);

} // namespace vizadivu
