/*
 * Checks countBusinessDays and nthBusinessDay against slow references that test each day by
 * definition, using hand-picked cases, seeded random spans and a 25,000-day round trip. Answers
 * are a variant of a value or a refusal message. answerOf unwraps the value and records a failure
 * on refusal. refusalOf returns the message, or "answered" on success, so refusal tests can also
 * assert that a call succeeded. The rule's one flag adds the 29 December to 3 January break to
 * weekends and holidays.
 */
#include "date/business_days.h"
#include "date/holiday_calendar.h"

#include <gtest/gtest.h>
#include <random>

namespace vizadivu {
namespace {

// These are the two rules the checks run under: weekends and holidays only, and the same plus the
// year-end break.
constexpr BusinessDayRule kPlain{false};
constexpr BusinessDayRule kYearEndOff{true};

// The definition, day by day: no Saturday, Sunday or holiday, and with the rule no day from
// 29 December to 3 January.
bool isBusinessDayByDefinition(const CivilDate& date, BusinessDayRule rule) {
    // The check below treats 0 and 6 from weekday as the weekend.
    const int dayOfWeek = weekday(date);
    const bool yearEnd = (date.month == 12 && date.day >= 29) || (date.month == 1 && date.day <= 3);
    return dayOfWeek != 0 && dayOfWeek != 6 && !holidayName(date) && !(rule.yearEndOff && yearEnd);
}

// Counts business days in the inclusive day-number range first..last by testing every day, so a
// range with first > last gives 0. It takes time linear in the span and is only a reference.
std::int64_t countByWalking(std::int64_t first, std::int64_t last, BusinessDayRule rule) {
    std::int64_t count = 0;
    for (std::int64_t day = first; day <= last; ++day) {
        count += isBusinessDayByDefinition(dateFromDayNumber(day), rule) ? 1 : 0;
    }
    return count;
}

// Steps one day at a time away from from, never counting from itself, and returns the day that
// completes count business days; a negative count walks backwards. For example, Friday 2025/05/02
// with count 1 passes 5/3 to 5/6 (weekend and holidays) and returns 5/7. A count of 0 returns from
// unchanged, which is why the random test skips 0.
CivilDate walkBusinessDays(const CivilDate& from, std::int64_t count, BusinessDayRule rule) {
    std::int64_t day = dayNumber(from);
    const std::int64_t step = count > 0 ? 1 : -1;
    for (std::int64_t left = count > 0 ? count : -count; left > 0;) {
        day += step;
        left -= isBusinessDayByDefinition(dateFromDayNumber(day), rule) ? 1 : 0;
    }
    return dateFromDayNumber(day);
}

// Returns Value{} after a non-fatal failure so the calling EXPECT still runs and reports its own
// mismatch.
template <typename Value> Value answerOf(const BusinessDayAnswer<Value>& answer) {
    if (const auto* refusal = std::get_if<std::string_view>(&answer)) {
        ADD_FAILURE() << "refused: " << *refusal;
        return Value{};
    }
    return std::get<Value>(answer);
}

template <typename Value> std::string_view refusalOf(const BusinessDayAnswer<Value>& answer) {
    const auto* refusal = std::get_if<std::string_view>(&answer);
    return refusal ? *refusal : std::string_view("answered");
}

// Both ends are included and the order of the ends does not matter. For example, 5/1 to 5/7 gives
// 3 business days out of 7 calendar days, and the third field holds the remaining 4.
TEST(BusinessDays, CountsAPeriodWithBothEndsIncluded) {
    const struct {
        CivilDate a;
        CivilDate b;
        BusinessDayRule rule;
        BusinessDayCount count;
    } cases[] = {
        // Thursday to Wednesday round the 2025 holidays: 5/5 and its substitute 5/6.
        {{2025, 5, 1}, {2025, 5, 7}, kPlain, {3, 7, 4}},
        {{2025, 5, 7}, {2025, 5, 1}, kPlain, {3, 7, 4}},
        {{2025, 5, 5}, {2025, 5, 5}, kPlain, {0, 1, 1}},
        {{2025, 5, 7}, {2025, 5, 7}, kPlain, {1, 1, 0}},
        // 12/29–12/31 and 1/2–1/3 are weekdays here; 1/1 is a holiday anyway.
        {{2024, 12, 27}, {2025, 1, 6}, kPlain, {6, 11, 5}},
        {{2024, 12, 27}, {2025, 1, 6}, kYearEndOff, {2, 11, 9}},
        // Before the holiday law only weekends are off.
        {{1901, 1, 1}, {1901, 1, 31}, kPlain, {23, 31, 8}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(answerOf(countBusinessDays(c.a, c.b, c.rule)), c.count)
            << formatDate(c.a) << " " << formatDate(c.b);
    }
}

TEST(BusinessDays, CountsAgreeWithADayByDayWalk) {
    // The fixed seed makes the 400 spans the same on every run, so a failure can be reproduced.
    std::mt19937 random(20240520);
    const std::int64_t first = dayNumber({1900, 1, 1});
    const std::int64_t last = dayNumber({2099, 12, 31});
    std::uniform_int_distribution<std::int64_t> anyDay(first, last);
    std::uniform_int_distribution<std::int64_t> length(0, 800);
    for (int i = 0; i < 400; ++i) {
        const std::int64_t a = anyDay(random);
        // Spans reach up to 801 days and are clipped at 2099/12/31, because a span touching 2100
        // is refused.
        const std::int64_t b = std::min(last, a + length(random));
        for (const BusinessDayRule rule : {kPlain, kYearEndOff}) {
            const BusinessDayCount count =
                answerOf(countBusinessDays(dateFromDayNumber(a), dateFromDayNumber(b), rule));
            ASSERT_EQ(count.businessDays, countByWalking(a, b, rule))
                << formatDate(dateFromDayNumber(a)) << " " << formatDate(dateFromDayNumber(b))
                << " year-end " << rule.yearEndOff;
            // The calendar count is inclusive, so a span with b == a counts one day.
            ASSERT_EQ(count.calendarDays, b - a + 1);
        }
    }
    EXPECT_EQ(answerOf(countBusinessDays({1948, 1, 1}, {2099, 12, 31}, kPlain)).businessDays,
              countByWalking(dayNumber({1948, 1, 1}), last, kPlain));
}

TEST(BusinessDays, NthBusinessDayAgreesWithADayByDayWalk) {
    std::mt19937 random(19990120);
    // Starts stay far enough inside the covered years that 600 business days in either direction
    // cannot reach 2100.
    std::uniform_int_distribution<std::int64_t> anyDay(dayNumber({1940, 1, 1}),
                                                       dayNumber({2090, 12, 31}));
    std::uniform_int_distribution<std::int64_t> anyCount(-600, 600);
    for (int i = 0; i < 400; ++i) {
        const CivilDate from = dateFromDayNumber(anyDay(random));
        const std::int64_t count = anyCount(random);
        // A count of 0 is refused by nthBusinessDay but returns the start in the walk, so it is
        // skipped.
        if (count == 0) {
            continue;
        }
        for (const BusinessDayRule rule : {kPlain, kYearEndOff}) {
            ASSERT_EQ(answerOf(nthBusinessDay(from, count, rule)),
                      walkBusinessDays(from, count, rule))
                << formatDate(from) << " " << count << " year-end " << rule.yearEndOff;
        }
    }
}

// Counting starts on the next day in the direction of travel. So 2025/05/04 with -1 lands on
// Friday 5/2, and 2024/12/27 with the year-end rule jumps to 2025/01/06.
TEST(BusinessDays, NthBusinessDayDoesNotCountTheDateItself) {
    const struct {
        CivilDate from;
        std::int64_t count;
        BusinessDayRule rule;
        CivilDate reached;
    } cases[] = {
        {{2025, 4, 30}, 1, kPlain, {2025, 5, 1}},
        {{2025, 5, 2}, 1, kPlain, {2025, 5, 7}},
        {{2025, 5, 7}, -1, kPlain, {2025, 5, 2}},
        {{2025, 5, 4}, -1, kPlain, {2025, 5, 2}},
        {{2024, 12, 27}, 1, kPlain, {2024, 12, 30}},
        {{2024, 12, 27}, 1, kYearEndOff, {2025, 1, 6}},
        {{2025, 1, 6}, -1, kYearEndOff, {2024, 12, 27}},
        {{2019, 4, 26}, 1, kPlain, {2019, 5, 7}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(answerOf(nthBusinessDay(c.from, c.count, c.rule)), c.reached)
            << formatDate(c.from) << " " << c.count;
    }
}

TEST(BusinessDays, RefusesWhatNeedsUnknownHolidaysOrUnsupportedDays) {
    EXPECT_EQ(refusalOf(countBusinessDays({2099, 1, 1}, {2100, 1, 1}, kPlain)),
              kHolidaysUnknownMessage);
    EXPECT_EQ(refusalOf(countBusinessDays({2100, 1, 1}, {2099, 1, 1}, kPlain)),
              kHolidaysUnknownMessage);
    EXPECT_EQ(refusalOf(countBusinessDays({99, 12, 31}, {2000, 1, 1}, kPlain)), "計算範囲外！");
    EXPECT_EQ(refusalOf(nthBusinessDay({2099, 12, 30}, 1, kPlain)), "answered");
    // From 2099/12/30 one step stays in 2099 and is answered; from 12/31 the walk would enter 2100
    // and is refused.
    EXPECT_EQ(refusalOf(nthBusinessDay({2099, 12, 31}, 1, kPlain)), kHolidaysUnknownMessage);
    EXPECT_EQ(refusalOf(nthBusinessDay({2100, 1, 4}, -1, kPlain)), kHolidaysUnknownMessage);
    EXPECT_EQ(refusalOf(nthBusinessDay({2024, 1, 4}, 0, kPlain)), kZeroBusinessDaysMessage);
    // Stepping back from 100/1/1 reaches year 99, which is out of range, while 100/1/4 back one
    // day lands on 100/1/1.
    EXPECT_EQ(refusalOf(nthBusinessDay({100, 1, 1}, -1, kPlain)), "計算範囲外！");
    EXPECT_EQ(answerOf(nthBusinessDay({100, 1, 4}, -1, kPlain)), (CivilDate{100, 1, 1}));
}

TEST(BusinessDays, LongSpansStayExact) {
    const CivilDate from{1960, 1, 4};
    const CivilDate reached = answerOf(nthBusinessDay(from, 25000, kYearEndOff));
    ASSERT_EQ(reached, walkBusinessDays(from, 25000, kYearEndOff));
    // Counting from the day after the start, so the start itself is excluded, must give exactly
    // 25,000 up to the date reached.
    EXPECT_EQ(answerOf(countBusinessDays({1960, 1, 5}, reached, kYearEndOff)).businessDays, 25000);
    EXPECT_EQ(answerOf(nthBusinessDay(reached, -25000, kYearEndOff)),
              walkBusinessDays(reached, -25000, kYearEndOff));
}

} // namespace
} // namespace vizadivu
