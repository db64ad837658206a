// Feeds arbitrary entries to the date calculator's boxes and buttons: nothing may crash, and
// a held date number other than 0 must always name the held date text.
#include "date/date_calculator.h"
#include "support/fake_clock.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Returns at once when no number is held or the number is 0. Otherwise the held text must parse,
// and its day number, as a double, must equal the held number exactly, or the run aborts.
void checkHeld(const std::string& date, const std::optional<double>& number) {
    if (number.value_or(0) == 0) {
        return;
    }
    const std::optional<vizadivu::CivilDate> parsed = vizadivu::parseDate(date);
    if (!parsed || static_cast<double>(vizadivu::dateNumber(*parsed)) != *number) {
        std::abort();
    }
}

void act(vizadivu::DateCalculator& calculator, std::size_t step, std::string_view entry) {
    using vizadivu::ConfirmKey;
    using vizadivu::DateSide;
    // Each input line goes to action step mod 6, so the seventh line (step 6) is confirmed with
    // Enter in the start box again.
    switch (step % 6) {
    case 0:
        calculator.confirm(DateSide::Start, ConfirmKey::Enter, entry);
        break;
    case 1:
        calculator.confirm(DateSide::Calc, ConfirmKey::Enter, entry);
        break;
    case 2:
        calculator.confirm(DateSide::Start, ConfirmKey::DownArrow, entry);
        break;
    case 3:
        calculator.confirm(DateSide::Calc, ConfirmKey::DownArrow, entry);
        break;
    case 4:
        // The added-days calculation runs right after the count is entered, so it uses what this
        // line made of the count.
        calculator.enterDayCount(entry);
        calculator.calculateAddedDays();
        break;
    default:
        // This step ignores its line's text.
        calculator.calculateElapsedDays();
        break;
    }
}

} // namespace

// A fresh clock and calculator are made for every input, so nothing carries over between runs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    vizadivu::FakeClock clock;
    vizadivu::DateCalculator calculator(clock);
    std::size_t step = 0;
    // The loop runs while begin <= size, so the piece after the last newline is fed even when it
    // is empty. An empty input still gives one step with an empty entry.
    for (std::size_t begin = 0; begin <= input.size(); ++step) {
        // find gives npos once no newline is left, and min clamps that to the input size.
        const std::size_t end = std::min(input.find('\n', begin), input.size());
        act(calculator, step, input.substr(begin, end - begin));
        checkHeld(calculator.held().startDate, calculator.held().startNum);
        checkHeld(calculator.held().calcDate, calculator.held().calcNum);
        // After the last piece, begin becomes size + 1, which ends the loop.
        begin = end + 1;
    }
    return 0;
}
