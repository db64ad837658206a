/*
 * Backs the probe's date command: runDate picks a form by its first word and each form checks its
 * arguments, parses dates that must also be supported dates, and prints one tab-separated line.
 * The add and enter forms build a DateCalculator over SystemClock, which reads the local wall
 * clock, and print either its warning or the dates it now holds. A bad shape or value returns
 * usageError with kUsage.
 */
#include "common/civil_date.h"
#include "common/ports/clock_port.h"
#include "date/date_calculator.h"
#include "date/date_details.h"
#include "date/day_count.h"
#include "probe_commands.h"

#include <ctime>
#include <iostream>
#include <optional>
#include <string_view>

using namespace vizadivu;

namespace {

constexpr const char* kUsage = "date show DATE | age A B | days DATE DATE | add DATE N | "
                               "enter start|calc enter|down TEXT [--start NUMBER]";

// The local wall clock, for the today rule of the calculation date.
class SystemClock : public ClockPort {
  public:
    // The time of day is milliseconds since midnight, e.g. 13:08:20 gives (46800 + 480 + 20) ×
    // 1000 = 47,300,000.
    LocalDateTime now() const override {
        const std::time_t seconds = std::time(nullptr);
        std::tm local{};
        localtime_r(&seconds, &local);
        return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 1000LL};
    }
};

// A date that parses but is outside the supported range is refused like one that does not parse.
std::optional<CivilDate> parseSupportedDate(std::string_view text) {
    const std::optional<CivilDate> date = parseDate(text);
    return date && isSupportedDate(*date) ? date : std::nullopt;
}

int runShow(const ProbeArguments& args) {
    const auto date = args.size() == 2 ? parseSupportedDate(args[1]) : std::nullopt;
    if (!date) {
        return usageError(kUsage);
    }
    const SideDisplay shown = sideDisplay(*date);
    std::cout << shown.era << '\t' << shown.weekday << '\t' << shown.zodiac << '\n';
    return 0;
}

int runAge(const ProbeArguments& args) {
    // Both ages are read only when there are exactly three words, so a short command never indexes
    // past the end.
    const auto a = args.size() == 3 ? parseNumber<std::int64_t>(args[1]) : std::nullopt;
    const auto b = args.size() == 3 ? parseNumber<std::int64_t>(args[2]) : std::nullopt;
    if (!a || !b) {
        return usageError(kUsage);
    }
    std::cout << fullAge(*a, *b) << '\n';
    return 0;
}

int runDays(const ProbeArguments& args) {
    const auto start = args.size() == 3 ? parseSupportedDate(args[1]) : std::nullopt;
    const auto end = args.size() == 3 ? parseSupportedDate(args[2]) : std::nullopt;
    if (!start || !end) {
        return usageError(kUsage);
    }
    std::cout << elapsedDays(*start, *end) << '\n';
    return 0;
}

int runAdd(const ProbeArguments& args) {
    const auto start = args.size() == 3 ? parseSupportedDate(args[1]) : std::nullopt;
    const auto count = args.size() == 3 ? parseNumber<double>(args[2]) : std::nullopt;
    if (!start || !count) {
        return usageError(kUsage);
    }
    const SystemClock clock;
    // The held state carries the start date as text and as its number, plus the day count to add;
    // the calculated date is read back from held() afterwards.
    DateCalculator calculator(clock, {formatDate(*start), {}, dateNumber(*start), {}, *count});
    const DateOutcome outcome = calculator.calculateAddedDays();
    if (outcome.warning) {
        std::cout << "warning\t" << *outcome.warning << '\n';
    } else {
        std::cout << calculator.held().calcDate << '\n';
    }
    return 0;
}

// The held start date that --start NUMBER stands for.
HeldDates heldStart(double number) {
    // startNum is always kept, but startDate only when the number is whole and names a date: 2.5
    // truncates to 2, whose date number 2 differs from 2.5, so no date text is set.
    HeldDates held;
    held.startNum = number;
    if (const auto date = dateFromNumber(static_cast<std::int64_t>(number));
        date && static_cast<double>(dateNumber(*date)) == number) {
        held.startDate = formatDate(*date);
    }
    return held;
}

int runEnter(const ProbeArguments& args) {
    // Either four words, or six with "--start" as the fifth; the short-circuit checks the count
    // before args[1] to args[4] are read, and the side must be start or calc and the key enter or
    // down.
    const bool shapeOk = (args.size() == 4 || (args.size() == 6 && args[4] == "--start")) &&
                         (args[1] == "start" || args[1] == "calc") &&
                         (args[2] == "enter" || args[2] == "down");
    const auto start = shapeOk && args.size() == 6 ? parseNumber<double>(args[5]) : std::nullopt;
    if (!shapeOk || (args.size() == 6 && !start)) {
        return usageError(kUsage);
    }
    const DateSide side = args[1] == "start" ? DateSide::Start : DateSide::Calc;
    const SystemClock clock;
    DateCalculator calculator(clock, start ? heldStart(*start) : HeldDates{});
    const DateOutcome outcome = calculator.confirm(
        side, args[2] == "enter" ? ConfirmKey::Enter : ConfirmKey::DownArrow, args[3]);
    if (outcome.warning) {
        std::cout << "warning\t" << *outcome.warning << '\n';
        return 0;
    }
    const HeldDates& held = calculator.held();
    // A side with no number held prints 0, and the number is printed as a whole number.
    const double number = (side == DateSide::Start ? held.startNum : held.calcNum).value_or(0);
    std::cout << "accepted\t" << static_cast<long long>(number) << '\t'
              << (side == DateSide::Start ? held.startDate : held.calcDate) << '\n';
    return 0;
}

} // namespace

// An empty argument list or an unknown form word gives the usage line.
int runDate(const ProbeArguments& args) {
    if (args.empty()) {
        return usageError(kUsage);
    }
    const std::string_view form = args[0];
    if (form == "show") {
        return runShow(args);
    }
    if (form == "age") {
        return runAge(args);
    }
    if (form == "days") {
        return runDays(args);
    }
    if (form == "add") {
        return runAdd(args);
    }
    if (form == "enter") {
        return runEnter(args);
    }
    return usageError(kUsage);
}
