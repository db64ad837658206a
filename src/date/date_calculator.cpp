/*
 * Carries out the date window's rules over the held values (held_) and the shown labels (screen_).
 * confirm sends a box's text down one path: the today rule, clearing, re-accepting the held date,
 * or composing and checking a new entry. Accepted dates reach both held_ and screen_ through slot.
 * The elapsed-days and added-days actions read the held dates back and fill in the day count and
 * the age. Each action returns at most one warning and the focus that follows it.
 */
#include "date/date_calculator.h"

#include "common/full_width_text.h"
#include "common/leading_number.h"
#include "common/number_pattern.h"
#include "date/date_messages.h"
#include "date/day_count.h"

#include <cstdio>
#include <utility>
#include <variant>

namespace vizadivu {
namespace {

// A warning leaves the focus where it is, so the user can mend the entry.
DateOutcome warning(std::string_view message) {
    return {std::string(message), DateFocus::Stay};
}

// A held date number as the eight digits typed for it. Zero-padded so that a year before
// 1000, reachable by adding days, reads back as the same date.
std::string heldNumberDigits(double number) {
    // Negative, NaN and nine-digit numbers give an empty string, and the caller then builds an
    // empty date text.
    if (!(number >= 0 && number < 1e8)) {
        return {};
    }
    char buffer[32];
    // For example, 990120 prints as 00990120, which splits back into 0099/01/20.
    std::snprintf(buffer, sizeof buffer, "%08lld", static_cast<long long>(number));
    return buffer;
}

} // namespace

// The screen starts blank, whatever held carries.
DateCalculator::DateCalculator(const ClockPort& clock, HeldDates held)
    : clock_(clock), held_(std::move(held)) {}

// Slot holds references, so every assignment made through the returned value changes held_ and
// screen_ directly.
DateCalculator::Slot DateCalculator::slot(DateSide side) {
    if (side == DateSide::Start) {
        return {held_.startDate, held_.startNum, screen_.start};
    }
    return {held_.calcDate, held_.calcNum, screen_.calc};
}

DateOutcome DateCalculator::confirm(DateSide side, ConfirmKey key, std::string_view typed) {
    // "．" typed by an input method clears a side as "." does.
    const std::string text = foldFullWidth(typed);
    // The today rule applies once a start number has been stored at all, even a 0 left by a
    // clearing or a reset. Only nullopt means never set.
    if (side == DateSide::Calc && key == ConfirmKey::Enter && text.empty() && held_.startNum) {
        return applyTodayRule();
    }
    if (text == ".") {
        return clearSide(side);
    }
    const Slot held = slot(side);
    // An empty box that still holds a date re-accepts it, rebuilding the text from the held number
    // (19990120 gives 1999/01/20). The reversal check is skipped.
    if (text.empty() && !held.date.empty()) {
        const std::string digits = heldNumberDigits(held.number.value_or(0));
        const std::string dateText =
            digits.empty()
                ? std::string()
                : digits.substr(0, 4) + "/" + digits.substr(4, 2) + "/" + digits.substr(6);
        // The number is passed as a Gregorian composition because any era base is already in it.
        return accept(side, {readLeadingNumber(digits), dateText, false});
    }
    const auto composed = composeDateEntry(text, key);
    if (const auto* refused = std::get_if<std::string_view>(&composed)) {
        return warning(*refused);
    }
    return confirmComposed(side, std::get<ComposedDate>(composed));
}

// Today becomes the calculation date and the elapsed days are computed at once. The focus goes to
// Command2 whatever that calculation returns.
DateOutcome DateCalculator::applyTodayRule() {
    const CivilDate today = clock_.now().date;
    // The text form is stored so that heldDate can parse it back.
    held_.calcDate = formatDate(today);
    show(DateSide::Calc, today, static_cast<double>(dateNumber(today)));
    DateOutcome outcome = calculateElapsedDays();
    outcome.focus = DateFocus::Command2;
    return outcome;
}

// The side stores 0 rather than nullopt, so a cleared start still meets the today rule's check.
// The date, era, weekday and holiday labels are emptied, but the zodiac text and the picture stay.
DateOutcome DateCalculator::clearSide(DateSide side) {
    const Slot cleared = slot(side);
    cleared.date.clear();
    cleared.number = 0;
    cleared.display.date.clear();
    cleared.display.era.clear();
    cleared.display.weekday.clear();
    cleared.display.holiday.clear();
    if (side == DateSide::Calc) {
        screen_.age.clear();
    }
    return {std::nullopt, DateFocus::Text1};
}

// The comparison with the start date, which differs for era and Gregorian entries, then
// the acceptance.
DateOutcome DateCalculator::confirmComposed(DateSide side, const ComposedDate& composed) {
    // Only the calculation side is compared. An unset start counts as 0, so no positive number
    // counts as reversed.
    const bool reversed = side == DateSide::Calc && composed.number < held_.startNum.value_or(0);
    // An era reversal also clears the held calculation number; a Gregorian reversal leaves it as
    // it was.
    if (reversed && composed.fromEra) {
        held_.calcNum = 0;
        return warning(kEraReversedMessage);
    }
    if (reversed) {
        return warning(kDateReversedMessage);
    }
    return accept(side, composed);
}

// The existence check and the acceptance.
DateOutcome DateCalculator::accept(DateSide side, const ComposedDate& composed) {
    // When the day doesn't exist, only the number, the text and the date and era labels are
    // emptied.
    const Slot held = slot(side);
    const std::optional<CivilDate> date = existingDate(composed);
    if (!date) {
        held.number = 0;
        held.date.clear();
        held.display.date.clear();
        held.display.era.clear();
        return warning(kNoSuchDayMessage);
    }
    held.date = composed.text;
    show(side, *date, composed.number);
    // The focus moves from the start box to the calculation box, and from the calculation box to
    // Command1.
    return {std::nullopt, side == DateSide::Start ? DateFocus::Text2 : DateFocus::Command1};
}

// The whole display group is rebuilt, so a picture hidden by hidePictures shows again.
void DateCalculator::show(DateSide side, const CivilDate& date, double number) {
    const Slot shown = slot(side);
    shown.number = number;
    shown.display = sideDisplay(date);
}

void DateCalculator::showAge() {
    // fullAge splits the numbers as yyyymmdd, and unset sides count as 0. For example, start
    // 19990120 and calc 20250119 give 2025 - 1999 - 1 = 25.
    screen_.age = std::to_string(fullAge(static_cast<std::int64_t>(held_.startNum.value_or(0)),
                                         static_cast<std::int64_t>(held_.calcNum.value_or(0))));
}

std::optional<CivilDate> DateCalculator::heldDate(DateSide side) {
    const Slot held = slot(side);
    // A number of 0 means cleared or never set, even when a text is still held.
    if (held.number.value_or(0) == 0) {
        return std::nullopt;
    }
    return parseDate(held.date);
}

DateOutcome DateCalculator::calculateElapsedDays() {
    const std::optional<CivilDate> start = heldDate(DateSide::Start);
    const std::optional<CivilDate> calc = heldDate(DateSide::Calc);
    if (!start || !calc) {
        return {std::string(kDatesMissingMessage), DateFocus::Text1};
    }
    // The count is kept as a number for calculateAddedDays as well as shown.
    const double days = static_cast<double>(elapsedDays(*start, *calc));
    held_.dayCount = days;
    screen_.dayCount = formatNumber(days, "####0 ");
    showAge();
    return {std::nullopt, DateFocus::Command2};
}

DateOutcome DateCalculator::calculateAddedDays() {
    const std::optional<CivilDate> start = heldDate(DateSide::Start);
    if (!start) {
        return {std::string(kStartMissingMessage), DateFocus::Text1};
    }
    // An unset day count adds 0 days, which gives the start date itself.
    const std::optional<CivilDate> reached = dateAfterDays(*start, held_.dayCount.value_or(0));
    if (!reached) {
        return warning(kOutOfRangeMessage);
    }
    held_.calcDate = formatDate(*reached);
    show(DateSide::Calc, *reached, static_cast<double>(dateNumber(*reached)));
    showAge();
    return {std::nullopt, DateFocus::Command5};
}

DateOutcome DateCalculator::enterDayCount(std::string_view text) {
    // The leading number is taken as it is, fractions included; dateAfterDays rounds it later.
    const double count = readLeadingNumber(foldFullWidth(text));
    held_.dayCount = count;
    screen_.dayCount = formatNumber(count, "######0 ");
    return {std::nullopt, DateFocus::Command5};
}

DateOutcome DateCalculator::reset() {
    screen_ = DateScreen{};
    // Every number is stored as 0 rather than nullopt, so after a reset the today rule applies at
    // once.
    held_ = HeldDates{{}, {}, 0.0, 0.0, 0.0};
    return {std::nullopt, DateFocus::Text1};
}

void DateCalculator::hidePictures() {
    // Resetting the optional hides every picture of that side.
    screen_.start.picture.reset();
    screen_.calc.picture.reset();
}

} // namespace vizadivu
