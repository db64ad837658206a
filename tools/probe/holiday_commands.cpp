/*
 * Implements the holidays, workdays and workday subcommands over the date library. Each checks its
 * arguments, asks the holiday calendar or the business-day functions, and prints either the answer
 * or a line of refused, a tab and the message. The business-day commands accept a trailing
 * --year-end flag: splitYearEnd removes it before the dates are counted and turns it into the rule
 * passed on. Refusals still exit with 0, and only unusable arguments give the usage status.
 */
#include "common/civil_date.h"
#include "date/business_days.h"
#include "date/holiday_calendar.h"
#include "probe_commands.h"

#include <iostream>
#include <optional>
#include <string_view>
#include <variant>

using namespace vizadivu;

namespace {

void printRefusal(std::string_view message) {
    std::cout << "refused\t" << message << '\n';
}

// The answer, or `refused`, a tab and the message.
template <typename Value, typename Print>
void printAnswer(const BusinessDayAnswer<Value>& answer, Print print) {
    // The string_view alternative holds the refusal message, and the other alternative holds a
    // Value.
    if (const auto* refusal = std::get_if<std::string_view>(&answer)) {
        printRefusal(*refusal);
    } else {
        print(std::get<Value>(answer));
    }
}

// The arguments without a trailing --year-end, and the rule that flag asks for.
std::pair<ProbeArguments, BusinessDayRule> splitYearEnd(const ProbeArguments& args) {
    // Only a flag in last place counts. Anywhere else it stays among the arguments and makes the
    // count check fail, as in "workdays --year-end A B".
    if (!args.empty() && args.back() == "--year-end") {
        return {ProbeArguments(args.begin(), args.end() - 1), BusinessDayRule{true}};
    }
    return {args, BusinessDayRule{false}};
}

} // namespace

int runHolidays(const ProbeArguments& args) {
    // There must be exactly one argument. parseNumber accepts "+2024" but rejects anything left
    // over after the digits.
    const auto year = args.size() == 1 ? parseNumber<int>(args[0]) : std::nullopt;
    if (!year) {
        return usageError("holidays YEAR");
    }
    const std::optional<std::vector<Holiday>> holidays = holidaysOfYear(*year);
    // A year the calendar has no data for is a refusal with status 0, not a usage error.
    if (!holidays) {
        printRefusal(kHolidaysUnknownMessage);
        return 0;
    }
    for (const Holiday& holiday : *holidays) {
        std::cout << formatDate(holiday.date) << '\t' << holiday.name << '\n';
    }
    return 0;
}

int runWorkdays(const ProbeArguments& args) {
    const auto [dates, rule] = splitYearEnd(args);
    // The dates are parsed only when exactly two arguments remain after the flag is removed.
    const auto a = dates.size() == 2 ? parseDate(dates[0]) : std::nullopt;
    const auto b = dates.size() == 2 ? parseDate(dates[1]) : std::nullopt;
    if (!a || !b) {
        return usageError("workdays A B [--year-end]");
    }
    printAnswer(countBusinessDays(*a, *b, rule),
                [](const BusinessDayCount& count) { std::cout << count.businessDays << '\n'; });
    return 0;
}

int runWorkday(const ProbeArguments& args) {
    const auto [rest, rule] = splitYearEnd(args);
    const auto from = rest.size() == 2 ? parseDate(rest[0]) : std::nullopt;
    const auto count = rest.size() == 2 ? parseNumber<std::int64_t>(rest[1]) : std::nullopt;
    if (!from || !count) {
        return usageError("workday DATE N [--year-end]");
    }
    printAnswer(nthBusinessDay(*from, *count, rule),
                [](const CivilDate& date) { std::cout << formatDate(date) << '\n'; });
    return 0;
}
