#include "date/date_calculator.h"

#include "common/leading_number.h"
#include "common/number_pattern.h"
#include "date/date_messages.h"
#include "date/day_count.h"
#include "date/entry_characters.h"
#include "date/entry_eras.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace vizadivu {
namespace {

constexpr double kFirstGregorianEntry = 19010101;
constexpr double kLastGregorianEntry = 21001231;

DateOutcome warning(std::string_view message) {
    return {std::string(message), DateFocus::Stay};
}

// "yyyy/mm/dd" from the characters of an eight-character entry, as typed.
std::string gregorianDateText(const std::vector<std::string>& characters) {
    return joinCharacters(characters, 0, 4) + "/" + joinCharacters(characters, 4, 2) + "/" +
           joinCharacters(characters, 6, 2);
}

// The last four characters of the whole part of number / 10000 written in decimal.
std::string eraYearText(double number) {
    const double year = std::trunc(number / 10000);
    if (!(std::fabs(year) < 1e15)) {
        return {};
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(year));
    const std::string text = buffer;
    return text.size() > 4 ? text.substr(text.size() - 4) : text;
}

// A held date number as the eight digits typed for it. Zero-padded so that a year before
// 1000, reachable by adding days, reads back as the same date.
std::string heldNumberDigits(double number) {
    if (!(number >= 0 && number < 1e8)) {
        return {};
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%08lld", static_cast<long long>(number));
    return buffer;
}

} // namespace

DateCalculator::DateCalculator(const ClockPort& clock, HeldDates held)
    : clock_(clock), held_(std::move(held)) {}

DateCalculator::Slot DateCalculator::slot(DateSide side) {
    if (side == DateSide::Start) {
        return {held_.startDate, held_.startNum, screen_.start};
    }
    return {held_.calcDate, held_.calcNum, screen_.calc};
}

DateOutcome DateCalculator::confirm(DateSide side, ConfirmKey key, std::string_view text) {
    if (side == DateSide::Calc && key == ConfirmKey::Enter && text.empty() && held_.startNum) {
        return applyTodayRule();
    }
    if (text == ".") {
        return clearSide(side);
    }
    const Slot held = slot(side);
    if (text.empty() && !held.date.empty()) {
        const std::string digits = heldNumberDigits(held.number.value_or(0));
        return accept(side, readLeadingNumber(digits), gregorianDateText(splitCharacters(digits)));
    }
    const std::vector<std::string> characters = splitCharacters(text);
    if (!characters.empty() && findEntryEra(characters.front())) {
        return confirmEraDate(side, key, characters);
    }
    return confirmGregorianDate(side, characters);
}

DateOutcome DateCalculator::applyTodayRule() {
    const CivilDate today = clock_.now().date;
    held_.calcDate = formatDate(today);
    show(DateSide::Calc, today, static_cast<double>(dateNumber(today)));
    DateOutcome outcome = calculateElapsedDays();
    outcome.focus = DateFocus::Command2;
    return outcome;
}

DateOutcome DateCalculator::clearSide(DateSide side) {
    const Slot cleared = slot(side);
    cleared.date.clear();
    cleared.number = 0;
    cleared.display.date.clear();
    cleared.display.era.clear();
    cleared.display.weekday.clear();
    if (side == DateSide::Calc) {
        screen_.age.clear();
    }
    return {std::nullopt, DateFocus::Text1};
}

DateOutcome DateCalculator::confirmEraDate(DateSide side, ConfirmKey key,
                                           const std::vector<std::string>& characters) {
    const EntryEra era = *findEntryEra(characters.front());
    if (characters.size() != 7) {
        return warning(era.lengthMessage);
    }
    const double eraDate = readLeadingNumber(joinCharacters(characters, 1, 6));
    if (key == ConfirmKey::Enter && era.letter == 'R' && eraDate < kReiwaFirstEraDate) {
        return warning(kReiwaFirstMessage);
    }
    if (era.last && eraDate > *era.last) {
        return warning(key == ConfirmKey::Enter ? era.beyondLastOnEnter
                                                : era.beyondLastOnDownArrow);
    }
    const double number = eraDate + era.base;
    const Slot held = slot(side);
    held.number = number;
    if (side == DateSide::Calc && number < held_.startNum.value_or(0)) {
        held.number = 0;
        return warning(kEraReversedMessage);
    }
    return accept(side, number,
                  eraYearText(number) + "/" + joinCharacters(characters, 3, 2) + "/" +
                      joinCharacters(characters, 5, 2));
}

DateOutcome DateCalculator::confirmGregorianDate(DateSide side,
                                                 const std::vector<std::string>& characters) {
    if (characters.size() != 8) {
        return warning(kEightDigitsMessage);
    }
    const double month = readLeadingNumber(joinCharacters(characters, 4, 2));
    if (!(month >= 1 && month <= 12)) {
        return warning(kBadMonthMessage);
    }
    const double day = readLeadingNumber(joinCharacters(characters, 6, 2));
    if (!(day >= 1 && day <= 31)) {
        return warning(kBadDayMessage);
    }
    const double number = readLeadingNumber(joinCharacters(characters, 0, 8));
    if (!(number >= kFirstGregorianEntry && number <= kLastGregorianEntry)) {
        return warning(kOutOfRangeMessage);
    }
    if (side == DateSide::Calc && number < held_.startNum.value_or(0)) {
        return warning(kDateReversedMessage);
    }
    return accept(side, number, gregorianDateText(characters));
}

// The existence check and the acceptance. The date must exist and be the very date the
// number names: an era entry such as H-10120 composes 1986/01/20 from a number that is no
// date at all, and is refused rather than held with a number that disagrees with its text.
DateOutcome DateCalculator::accept(DateSide side, double number, const std::string& dateText) {
    const Slot held = slot(side);
    const std::optional<CivilDate> date = parseDate(dateText);
    if (!date || static_cast<double>(dateNumber(*date)) != number) {
        held.number = 0;
        held.date.clear();
        held.display.date.clear();
        held.display.era.clear();
        return warning(kNoSuchDayMessage);
    }
    held.date = dateText;
    show(side, *date, number);
    return {std::nullopt, side == DateSide::Start ? DateFocus::Text2 : DateFocus::Command1};
}

void DateCalculator::show(DateSide side, const CivilDate& date, double number) {
    const Slot shown = slot(side);
    shown.number = number;
    shown.display = sideDisplay(date);
}

void DateCalculator::showAge() {
    screen_.age = std::to_string(fullAge(static_cast<std::int64_t>(held_.startNum.value_or(0)),
                                         static_cast<std::int64_t>(held_.calcNum.value_or(0))));
}

std::optional<CivilDate> DateCalculator::heldDate(DateSide side) {
    const Slot held = slot(side);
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
    const double count = readLeadingNumber(text);
    held_.dayCount = count;
    screen_.dayCount = formatNumber(count, "######0 ");
    return {std::nullopt, DateFocus::Command5};
}

DateOutcome DateCalculator::reset() {
    screen_ = DateScreen{};
    held_ = HeldDates{{}, {}, 0.0, 0.0, 0.0};
    return {std::nullopt, DateFocus::Text1};
}

void DateCalculator::hidePictures() {
    screen_.start.picture.reset();
    screen_.calc.picture.reset();
}

} // namespace vizadivu
