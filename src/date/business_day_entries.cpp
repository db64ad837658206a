/*
 * Reads the business-day window's typed count and turns its answers into text: a reached date with
 * its weekday, a period summary line, and holidays as list columns or as tab-separated lines. The
 * tab-separated form is built from the list columns, so the copied list and the shown list agree.
 */
#include "date/business_day_entries.h"

#include "common/full_width_text.h"
#include "common/leading_number.h"
#include "date/date_details.h"

#include <algorithm>
#include <cmath>

namespace vizadivu {
namespace {

// Far beyond any span of known holidays.
constexpr double kCountLimit = 1e7;

} // namespace

std::variant<std::int64_t, std::string_view> readBusinessDayCount(std::string_view text) {
    const double number = readLeadingNumber(foldFullWidth(text));
    // A fraction such as 2.5 and 0 both get the refusal, and the negated comparison refuses NaN as
    // well.
    if (!(number == std::trunc(number)) || number == 0) {
        return kZeroBusinessDaysMessage;
    }
    // Clamping before the cast keeps a count such as 1e20 inside int64_t. nthBusinessDay then
    // refuses it as reaching beyond the known holidays.
    return static_cast<std::int64_t>(std::clamp(number, -kCountLimit, kCountLimit));
}

std::string dateWithWeekday(const CivilDate& date) {
    return formatDate(date) + " " + weekdayName(date);
}

std::string periodSummary(const BusinessDayCount& count) {
    return "営業日 " + std::to_string(count.businessDays) + "日（暦日 " +
           std::to_string(count.calendarDays) + "日・休日 " + std::to_string(count.daysOff) +
           "日）";
}

std::vector<std::string> holidayColumns(const Holiday& holiday) {
    return {formatDate(holiday.date), weekdayName(holiday.date), std::string(holiday.name)};
}

std::string holidaysAsTabSeparated(const std::vector<Holiday>& holidays) {
    std::string text;
    for (const Holiday& holiday : holidays) {
        const std::vector<std::string> columns = holidayColumns(holiday);
        text += columns[0] + "\t" + columns[1] + "\t" + columns[2] + "\n";
    }
    return text;
}

} // namespace vizadivu
