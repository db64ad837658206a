/*
 * Turns a typed date into a composed yyyymmdd number and a yyyy/mm/dd text, or into the first
 * warning a check raises. composeDateEntry folds full-width characters and splits the text into
 * characters. Entries whose first character names an entry era go to composeEraDate, and all
 * others go to composeGregorianDate. existingDate then parses the text and requires the parsed
 * day's number to equal the composed number. readDateEntry runs both steps, as Enter would, for
 * boxes outside the date calculator.
 */
#include "date/date_entry.h"

#include "common/full_width_text.h"
#include "common/leading_number.h"
#include "date/date_messages.h"
#include "date/entry_characters.h"
#include "date/entry_eras.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace vizadivu {
namespace {

constexpr double kFirstGregorianEntry = 19010101;
constexpr double kLastGregorianEntry = 21001231;

// "yyyy/mm/dd" from the characters of an eight-character entry, as typed.
std::string gregorianDateText(const std::vector<std::string>& characters) {
    // Characters 0–3, 4–5 and 6–7 give the year, month and day, so 19990120 becomes 1999/01/20.
    return joinCharacters(characters, 0, 4) + "/" + joinCharacters(characters, 4, 2) + "/" +
           joinCharacters(characters, 6, 2);
}

// The last four characters of the whole part of number / 10000 written in decimal.
std::string eraYearText(double number) {
    // Only the last four digits of a longer year are kept. The magnitude check keeps huge and
    // non-finite numbers away from the cast, and they give an empty text.
    const double year = std::trunc(number / 10000);
    if (!(std::fabs(year) < 1e15)) {
        return {};
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(year));
    const std::string text = buffer;
    return text.size() > 4 ? text.substr(text.size() - 4) : text;
}

std::variant<ComposedDate, std::string_view>
composeEraDate(ConfirmKey key, const std::vector<std::string>& characters) {
    // composeDateEntry calls this only after findEntryEra has matched the first character, so the
    // optional holds a value.
    const EntryEra era = *findEntryEra(characters.front());
    // An era entry is its era character plus six more characters, seven in all.
    if (characters.size() != 7) {
        return era.lengthMessage;
    }
    const double eraDate = readLeadingNumber(joinCharacters(characters, 1, 6));
    // This lower limit is checked only on Enter and only for the era whose letter is 'R'. On Down
    // the entry goes on to the remaining checks.
    if (key == ConfirmKey::Enter && era.letter == 'R' && eraDate < kReiwaFirstEraDate) {
        return kReiwaFirstMessage;
    }
    // An era that has a last date refuses later entries, with one message for Enter and another
    // for Down.
    if (era.last && eraDate > *era.last) {
        return key == ConfirmKey::Enter ? era.beyondLastOnEnter : era.beyondLastOnDownArrow;
    }
    // The era's base turns the six era digits into a yyyymmdd number. The text takes its year from
    // that number and its month and day from characters 3–4 and 5–6 as typed.
    const double number = eraDate + era.base;
    return ComposedDate{number,
                        eraYearText(number) + "/" + joinCharacters(characters, 3, 2) + "/" +
                            joinCharacters(characters, 5, 2),
                        true};
}

std::variant<ComposedDate, std::string_view>
composeGregorianDate(const std::vector<std::string>& characters) {
    // The order is length, month, day, then range. So 19991320 gets the month warning before any
    // range check, and day 31 passes here in every month, leaving the rest to existingDate.
    if (characters.size() != 8) {
        return kEightDigitsMessage;
    }
    const double month = readLeadingNumber(joinCharacters(characters, 4, 2));
    // The negated comparisons also refuse NaN.
    if (!(month >= 1 && month <= 12)) {
        return kBadMonthMessage;
    }
    const double day = readLeadingNumber(joinCharacters(characters, 6, 2));
    if (!(day >= 1 && day <= 31)) {
        return kBadDayMessage;
    }
    const double number = readLeadingNumber(joinCharacters(characters, 0, 8));
    // Only 1901/01/01 through 2100/12/31 are accepted as Gregorian entries.
    if (!(number >= kFirstGregorianEntry && number <= kLastGregorianEntry)) {
        return kOutOfRangeMessage;
    }
    return ComposedDate{number, gregorianDateText(characters), false};
}

} // namespace

std::variant<ComposedDate, std::string_view> composeDateEntry(std::string_view text,
                                                              ConfirmKey key) {
    const std::vector<std::string> characters = splitCharacters(foldFullWidth(text));
    if (!characters.empty() && findEntryEra(characters.front())) {
        return composeEraDate(key, characters);
    }
    return composeGregorianDate(characters);
}

std::optional<CivilDate> existingDate(const ComposedDate& composed) {
    const std::optional<CivilDate> date = parseDate(composed.text);
    // Comparing the parsed day's number with the composed number refuses any text that parses to a
    // day other than the one the digits name.
    if (!date || static_cast<double>(dateNumber(*date)) != composed.number) {
        return std::nullopt;
    }
    return date;
}

std::variant<CivilDate, std::string_view> readDateEntry(std::string_view text) {
    const auto composed = composeDateEntry(text, ConfirmKey::Enter);
    if (const auto* warning = std::get_if<std::string_view>(&composed)) {
        return *warning;
    }
    const std::optional<CivilDate> date = existingDate(std::get<ComposedDate>(composed));
    if (!date) {
        return kNoSuchDayMessage;
    }
    return *date;
}

} // namespace vizadivu
