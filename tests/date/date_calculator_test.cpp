/*
 * Drives DateCalculator with a FakeClock fixed at 2026/12/12 and checks what each call leaves
 * behind: the held numbers and date strings for both sides and the day count, the screen fields,
 * and each DateOutcome's warning and next focus. confirm parses one side's entry according to the
 * key. calculateElapsedDays, enterDayCount and calculateAddedDays work from the held values, so
 * dates are set through confirm first. Table cases run on a fresh calculator each through
 * expectConfirm, while the fixture keeps one calculator across a sequence of calls.
 */
#include "date/date_calculator.h"
#include "support/fake_clock.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

// Short aliases keep each table case on one line.
constexpr DateSide kStart = DateSide::Start;
constexpr DateSide kCalc = DateSide::Calc;
constexpr ConfirmKey kEnter = ConfirmKey::Enter;
constexpr ConfirmKey kDown = ConfirmKey::DownArrow;

// Builds held state as if a start date had already been accepted, without going through confirm.
HeldDates heldStart(const std::string& date, double number) {
    HeldDates held;
    held.startDate = date;
    held.startNum = number;
    return held;
}

struct ConfirmCase {
    DateSide side;
    ConfirmKey key;
    const char* text;
    // What the confirmed side holds afterwards; nullopt is "unset".
    std::optional<double> number;
    // This is the expected held date string for the confirmed side; it is empty when nothing is
    // held.
    const char* date;
    const char* warning; // nullptr when accepted
};

// Each case gets a new calculator built from before, so cases cannot leak state into each other.
// The label names the side, key and text in failure messages.
void expectConfirm(const ConfirmCase& c, const HeldDates& before) {
    FakeClock clock;
    clock.set({2026, 12, 12}, 0);
    DateCalculator calculator(clock, before);
    const DateOutcome outcome = calculator.confirm(c.side, c.key, c.text);
    const std::string label = std::string(c.side == kStart ? "Text1 " : "Text2 ") +
                              (c.key == kEnter ? "Enter " : "Down ") + c.text;
    // An absent warning and a nullptr expectation both become empty text, so an accepted case
    // fails if any warning appears.
    EXPECT_EQ(outcome.warning.value_or(""), c.warning ? c.warning : "") << label;
    const HeldDates& held = calculator.held();
    // The values are compared as optionals, so a stored 0 and unset are different results, and
    // several cases depend on that.
    EXPECT_EQ(c.side == kStart ? held.startNum : held.calcNum, c.number) << label;
    EXPECT_EQ(c.side == kStart ? held.startDate : held.calcDate, c.date) << label;
}

// Every case starts from empty held dates. An era entry adds its era year to the Gregorian year
// before that era's year 1: H11 gives 1988 + 11 = 1999, R01 gives 2018 + 1 = 2019, and era year 00
// is accepted (M000101 gives 1867/01/01). Past an era's last day, Enter and Down can warn
// differently, as H310501 shows.
TEST(Confirm, StartDateEntriesWithEnterAndDownArrow) {
    // The format, length, month, day and range checks leave the number unset, while the existence
    // check stores 0. Non-digits among era digits reach the existence check instead of a format
    // warning (H11a120, H-10120), but a space is read as part of the era year: H 10120 becomes era
    // year 1, giving 1989/01/20. A lone full-width dot is accepted and stores 0.
    const ConfirmCase cases[] = {
        // Gregorian and era worked examples.
        {kStart, kEnter, "19990120", 19990120, "1999/01/20", nullptr},
        {kStart, kEnter, "R010520", 20190520, "2019/05/20", nullptr},
        {kStart, kEnter, "H110120", 19990120, "1999/01/20", nullptr},
        {kStart, kEnter, "S640107", 19890107, "1989/01/07", nullptr},
        {kStart, kEnter, "T151224", 19261224, "1926/12/24", nullptr},
        {kStart, kEnter, "M450729", 19120729, "1912/07/29", nullptr},
        // Each era's last day, and the day after it.
        {kStart, kEnter, "H310430", 20190430, "2019/04/30", nullptr},
        {kStart, kEnter, "H310501", std::nullopt, "", "平成はH310430までです！　例：R110120"},
        {kStart, kDown, "H310501", std::nullopt, "", "R+６ｹﾀで！　例：R010520"},
        {kStart, kEnter, "S640108", std::nullopt, "", "H+６ｹﾀで！　例：H110120"},
        {kStart, kDown, "S640108", std::nullopt, "", "H+６ｹﾀで！　例：H110120"},
        {kStart, kEnter, "T151225", std::nullopt, "", "S+６ｹﾀで！　例：H110120"},
        {kStart, kDown, "T151225", std::nullopt, "", "S+６ｹﾀで！　例：H110120"},
        {kStart, kEnter, "M450730", std::nullopt, "", "T+６ｹﾀで！　例：H110120"},
        {kStart, kDown, "M450730", std::nullopt, "", "T+６ｹﾀで！　例：H110120"},
        // 令和 starts at R010501 on Enter only; other eras have no start check.
        {kStart, kEnter, "R010430", std::nullopt, "", "令和はR010501からです！　例：R010520"},
        {kStart, kDown, "R010430", 20190430, "2019/04/30", nullptr},
        {kStart, kEnter, "R010501", 20190501, "2019/05/01", nullptr},
        {kStart, kEnter, "H000101", 19880101, "1988/01/01", nullptr},
        {kStart, kEnter, "M340101", 19010101, "1901/01/01", nullptr},
        {kStart, kEnter, "M010101", 18680101, "1868/01/01", nullptr},
        {kStart, kEnter, "M000101", 18670101, "1867/01/01", nullptr},
        // Era letters with the wrong length.
        {kStart, kEnter, "R01052", std::nullopt, "", "R+６ｹﾀで！　例：R010520"},
        {kStart, kDown, "H1101201", std::nullopt, "", "H+６ｹﾀで！　例：H110120"},
        {kStart, kEnter, "S", std::nullopt, "", "S+６ｹﾀで！　例：H110120"},
        {kStart, kEnter, "T12", std::nullopt, "", "T+６ｹﾀで！　例：H110120"},
        {kStart, kEnter, "M4507290", std::nullopt, "", "M+６ｹﾀで！　例：H110120"},
        // Only upper-case ASCII letters are era letters; characters count, not bytes.
        {kStart, kEnter, "r010520", std::nullopt, "", "８ｹﾀで！　例：19990120"},
        {kStart, kEnter, "Ｒ010520", std::nullopt, "", "８ｹﾀで！　例：19990120"},
        // Full-width digits, as an input method types them, are digits.
        {kStart, kEnter, "２０２４０２２９", 20240229, "2024/02/29", nullptr},
        {kStart, kEnter, "H３１０４３０", 20190430, "2019/04/30", nullptr},
        {kStart, kEnter, "２０２５１３０６", std::nullopt, "", "月不正！"},
        {kStart, kEnter, "２０２５０５０", std::nullopt, "", "８ｹﾀで！　例：19990120"},
        {kStart, kEnter, "．", 0, "", nullptr},
        // Gregorian checks in their order.
        {kStart, kEnter, "", std::nullopt, "", "８ｹﾀで！　例：19990120"},
        {kStart, kEnter, "1999012", std::nullopt, "", "８ｹﾀで！　例：19990120"},
        {kStart, kEnter, "19991320", std::nullopt, "", "月不正！"},
        {kStart, kEnter, "19990020", std::nullopt, "", "月不正！"},
        {kStart, kEnter, "19991300", std::nullopt, "", "月不正！"},
        {kStart, kEnter, "19990100", std::nullopt, "", "日不正！"},
        {kStart, kEnter, "19990132", std::nullopt, "", "日不正！"},
        {kStart, kEnter, "19001231", std::nullopt, "", "計算範囲外！"},
        {kStart, kEnter, "21010101", std::nullopt, "", "計算範囲外！"},
        {kStart, kEnter, "19010101", 19010101, "1901/01/01", nullptr},
        {kStart, kEnter, "21001231", 21001231, "2100/12/31", nullptr},
        {kStart, kDown, "20240120", 20240120, "2024/01/20", nullptr},
        // The existence check stores 0, not unset.
        {kStart, kEnter, "20230229", 0, "", "該当日はありません！"},
        {kStart, kEnter, "20240229", 20240229, "2024/02/29", nullptr},
        {kStart, kEnter, "20000229", 20000229, "2000/02/29", nullptr},
        {kStart, kEnter, "21000229", 0, "", "該当日はありません！"},
        {kStart, kEnter, "20230431", 0, "", "該当日はありません！"},
        {kStart, kDown, "R010231", 0, "", "該当日はありません！"},
        {kStart, kEnter, "R020230", 0, "", "該当日はありません！"},
        {kStart, kEnter, "H11a120", 0, "", "該当日はありません！"},
        // A sign among the era digits would hold 1986/01/20 under the number 19869880.
        {kStart, kEnter, "H-10120", 0, "", "該当日はありません！"},
        {kStart, kEnter, "R999999", 0, "", "該当日はありません！"},
        {kStart, kEnter, "H 10120", 19890120, "1989/01/20", nullptr},
    };
    for (const ConfirmCase& c : cases) {
        expectConfirm(c, HeldDates{});
    }
}

// With 1999/01/20 held as the start, an equal calculation date is accepted and an earlier one is
// refused. A Gregorian reversal leaves the number unset, while an era-form reversal stores 0. The
// range and month checks are tried first, so those entries get their own warnings.
TEST(Confirm, CalculationDateAgainstAHeldStartDate) {
    const ConfirmCase cases[] = {
        {kCalc, kEnter, "20240120", 20240120, "2024/01/20", nullptr},
        {kCalc, kEnter, "19990120", 19990120, "1999/01/20", nullptr},
        {kCalc, kEnter, "19990119", std::nullopt, "", "年月日逆転！"},
        {kCalc, kDown, "19990119", std::nullopt, "", "年月日逆転！"},
        {kCalc, kEnter, "H110120", 19990120, "1999/01/20", nullptr},
        {kCalc, kEnter, "H110119", 0, "", "逆転！"},
        {kCalc, kDown, "M450729", 0, "", "逆転！"},
        // Range and month checks come before the reversal.
        {kCalc, kEnter, "19001231", std::nullopt, "", "計算範囲外！"},
        {kCalc, kEnter, "19981320", std::nullopt, "", "月不正！"},
        // The today rule takes the clock's date; the Down arrow never applies it.
        {kCalc, kEnter, "", 20261212, "2026/12/12", nullptr},
        {kCalc, kDown, "", std::nullopt, "", "８ｹﾀで！　例：19990120"},
        {kCalc, kEnter, "20230230", 0, "", "該当日はありません！"},
    };
    for (const ConfirmCase& c : cases) {
        expectConfirm(c, heldStart("1999/01/20", 19990120));
    }
}

TEST(Confirm, TodayRuleNeedsAStartNumberThatIsSetEvenToZero) {
    // Never a start date: an empty calculation date is just too short.
    expectConfirm({kCalc, kEnter, "", std::nullopt, "", "８ｹﾀで！　例：19990120"}, HeldDates{});
    // After a reset the start number is 0, not unset: today is filled in, and the
    // elapsed-days calculation that follows finds no start date.
    expectConfirm({kCalc, kEnter, "", 20261212, "2026/12/12", "年月日未入力！"}, heldStart("", 0));
}

// The clock is declared before the calculator, so it is constructed first and is ready when
// calculator{clock} is built from it. The fixture keeps one calculator for the whole test, so
// state builds up step by step.
class DateCalculatorTest : public ::testing::Test {
  protected:
    DateCalculatorTest() { clock.set({2026, 12, 12}, 10 * 3'600'000); }

    // Confirms with Enter, the key most of these steps use.
    DateOutcome enter(DateSide side, const char* text) {
        return calculator.confirm(side, kEnter, text);
    }

    FakeClock clock;
    DateCalculator calculator{clock};
};

// Focus moves from the start entry to the calculation entry, then to the first command, then to
// the second after elapsed days. 1999/01/20 to 2024/01/20 is 25 × 365 + 6 leap days = 9131, shown
// with a trailing space, and the full age is 25.
TEST_F(DateCalculatorTest, EntriesShowDetailsAndMoveTheFocusOn) {
    const DateOutcome start = enter(kStart, "19990120");
    EXPECT_EQ(start.focus, DateFocus::Text2);
    EXPECT_EQ(calculator.screen().start,
              (SideDisplay{"1999/01/20 ", "平成 11年01月20日", "水曜日", "卯", 7, ""}));

    const DateOutcome calc = enter(kCalc, "R060120");
    EXPECT_EQ(calc.focus, DateFocus::Command1);
    EXPECT_EQ(calculator.screen().calc,
              (SideDisplay{"2024/01/20 ", "令和 06年01月20日", "土曜日", "辰", 8, ""}));
    // Accepting dates does not show the age.
    EXPECT_EQ(calculator.screen().age, "");

    const DateOutcome elapsed = calculator.calculateElapsedDays();
    EXPECT_FALSE(elapsed.warning);
    EXPECT_EQ(elapsed.focus, DateFocus::Command2);
    EXPECT_EQ(calculator.screen().dayCount, "9131 ");
    EXPECT_EQ(calculator.screen().age, "25");
    EXPECT_EQ(calculator.held().dayCount, 9131);
}

// A rejected entry keeps the held number and the shown start details, and the focus stays on the
// entry.
TEST_F(DateCalculatorTest, WarningsKeepHeldValuesAndLabels) {
    enter(kStart, "19990120");
    const DateScreen before = calculator.screen();
    const DateOutcome outcome = enter(kStart, "19991320");
    EXPECT_EQ(outcome.warning, "月不正！");
    EXPECT_EQ(outcome.focus, DateFocus::Stay);
    EXPECT_EQ(calculator.held().startNum, 19990120);
    EXPECT_EQ(calculator.screen().start, before.start);
}

// An empty entry re-accepts the held date. On the start side it keeps 2000/01/01 and moves focus
// on. On the calculation side even the Down arrow re-shows 2024/01/20 without a warning, whereas
// with nothing held the same empty entry is refused as too short.
TEST_F(DateCalculatorTest, EmptyEntryShowsTheHeldDateAgain) {
    enter(kStart, "H110120");
    enter(kCalc, "20240120");
    enter(kStart, "20000101");
    EXPECT_EQ(enter(kStart, "").focus, DateFocus::Text2);
    EXPECT_EQ(calculator.held().startDate, "2000/01/01");
    const DateOutcome calc = calculator.confirm(kCalc, kDown, "");
    EXPECT_FALSE(calc.warning);
    EXPECT_EQ(calc.focus, DateFocus::Command1);
    EXPECT_EQ(calculator.held().calcNum, 20240120);
    EXPECT_EQ(calculator.screen().calc.date, "2024/01/20 ");
}

// -600000 days from 1901/01/01 lands in year 258, below the 1901 limit that typed entries get. Its
// held string keeps four year digits, confirming an empty entry re-accepts it without a warning,
// and the number is built as year × 10000 + month × 100 + day = 2580404.
TEST_F(DateCalculatorTest, HeldDateBeforeTheYear1000IsShownAgainUnchanged) {
    enter(kStart, "19010101");
    calculator.enterDayCount("-600000");
    calculator.calculateAddedDays();
    ASSERT_EQ(calculator.held().calcDate, "0258/04/04");
    const DateOutcome again = calculator.confirm(kCalc, kDown, "");
    EXPECT_FALSE(again.warning);
    EXPECT_EQ(calculator.held().calcDate, "0258/04/04");
    EXPECT_EQ(calculator.held().calcNum, 2580404);
}

// A dot sets one side's number to 0, clears its date, era and weekday text, and sends focus back
// to the start entry. The zodiac sign and picture stay. The age stays when the start is cleared
// but goes when the calculation side is cleared, and elapsed days then warn that a date is
// missing.
TEST_F(DateCalculatorTest, DotClearsOneSide) {
    enter(kStart, "19990120");
    enter(kCalc, "20240120");
    calculator.calculateElapsedDays();

    const DateOutcome start = enter(kStart, ".");
    EXPECT_EQ(start.focus, DateFocus::Text1);
    EXPECT_EQ(calculator.held().startNum, 0);
    EXPECT_EQ(calculator.held().startDate, "");
    const SideDisplay& a = calculator.screen().start;
    EXPECT_EQ(a.date + a.era + a.weekday, "");
    EXPECT_EQ(a.zodiac, "卯");
    EXPECT_EQ(a.picture, 7);
    EXPECT_EQ(calculator.screen().age, "25");
    EXPECT_EQ(calculator.calculateElapsedDays().warning, "年月日未入力！");

    const DateOutcome calc = calculator.confirm(kCalc, kDown, ".");
    EXPECT_EQ(calc.focus, DateFocus::Text1);
    EXPECT_EQ(calculator.held().calcNum, 0);
    const SideDisplay& b = calculator.screen().calc;
    EXPECT_EQ(b.date + b.era + b.weekday, "");
    EXPECT_EQ(b.zodiac, "辰");
    EXPECT_EQ(calculator.screen().age, "");
}

// The holiday name changes together with the weekday. A dot clears it, a non-holiday date gives an
// empty name, and reset clears the other side's name too.
TEST_F(DateCalculatorTest, HolidayNameGoesAndComesWithTheWeekday) {
    enter(kStart, "20250113");
    enter(kCalc, "R070211");
    EXPECT_EQ(calculator.screen().start.holiday, "成人の日");
    EXPECT_EQ(calculator.screen().calc.holiday, "建国記念の日");
    enter(kStart, ".");
    EXPECT_EQ(calculator.screen().start.holiday, "");
    EXPECT_EQ(calculator.screen().calc.holiday, "建国記念の日");
    enter(kStart, "20250114");
    EXPECT_EQ(calculator.screen().start.holiday, "");
    calculator.reset();
    EXPECT_EQ(calculator.screen().calc.holiday, "");
}

// The existence warning clears only the date and era text, so the weekday, sign and picture of the
// previously shown 1999/01/20 remain.
TEST_F(DateCalculatorTest, MissingDayClearsDateAndEraButKeepsTheOtherDetails) {
    enter(kStart, "19990120");
    EXPECT_EQ(enter(kStart, "20230229").warning, "該当日はありません！");
    const SideDisplay& a = calculator.screen().start;
    EXPECT_EQ(a.date + a.era, "");
    EXPECT_EQ(a.weekday, "水曜日");
    EXPECT_EQ(a.zodiac, "卯");
    EXPECT_EQ(a.picture, 7);
}

// An era-form reversal stores 0 but keeps the held and shown date string. The screen still reads
// 2024/01/20, while elapsed days treat the side as empty.
TEST_F(DateCalculatorTest, EraReversalDropsTheNumberButKeepsTheShownDate) {
    enter(kStart, "20000101");
    enter(kCalc, "20240120");
    EXPECT_EQ(enter(kCalc, "H110120").warning, "逆転！");
    EXPECT_EQ(calculator.held().calcNum, 0);
    EXPECT_EQ(calculator.held().calcDate, "2024/01/20");
    EXPECT_EQ(calculator.screen().calc.date, "2024/01/20 ");
    EXPECT_EQ(calculator.calculateElapsedDays().warning, "年月日未入力！");
}

// With a start held, the today rule fills in 2026/12/12 and runs elapsed days at once. 12 - 1 = 11
// days gives a full age of 0, with focus on the second command.
TEST_F(DateCalculatorTest, TodayRuleCalculatesAndFocusesReset) {
    enter(kStart, "20261201");
    const DateOutcome outcome = enter(kCalc, "");
    EXPECT_FALSE(outcome.warning);
    EXPECT_EQ(outcome.focus, DateFocus::Command2);
    EXPECT_EQ(calculator.screen().calc.date, "2026/12/12 ");
    EXPECT_EQ(calculator.screen().dayCount, "11 ");
    EXPECT_EQ(calculator.screen().age, "0");
}

// Reset leaves the start number at 0, not unset, so the today rule still fills in the calculation
// side. The elapsed-days step it triggers then reports the missing start, and focus still moves to
// the second command.
TEST_F(DateCalculatorTest, TodayRuleAfterResetReportsTheMissingStart) {
    calculator.reset();
    const DateOutcome outcome = enter(kCalc, "");
    EXPECT_EQ(outcome.warning, "年月日未入力！");
    EXPECT_EQ(outcome.focus, DateFocus::Command2);
    EXPECT_EQ(calculator.screen().calc.era, "令和 08年12月12日");
    EXPECT_EQ(calculator.held().calcNum, 20261212);
}

// Entry order does not matter. A later start gives a negative count: 2000 is a leap year, so
// 2000/01/01 minus 2000/12/31 is -365, and the age is -1.
TEST_F(DateCalculatorTest, ElapsedDaysIsNegativeWhenTheStartComesLater) {
    enter(kCalc, "20000101");
    enter(kStart, "20001231");
    calculator.calculateElapsedDays();
    EXPECT_EQ(calculator.screen().dayCount, "-365 ");
    EXPECT_EQ(calculator.screen().age, "-1");
}

// The held count is the parsed value, while the screen shows it rounded with a trailing space, so
// 10.5 shows as 11. Unparseable or empty text gives 0, a number followed by other text keeps the
// number, and full-width digits are read. Each entry sends focus to the fifth command.
TEST_F(DateCalculatorTest, DayCountEntryShowsTheRoundedCount) {
    const struct {
        const char* text;
        const char* shown;
        double held;
    } cases[] = {
        {"10000", "10000 ", 10000}, {"-12", "-12 ", -12}, {"10.5", "11 ", 10.5},
        {"abc", "0 ", 0},           {"", "0 ", 0},        {"7日", "7 ", 7},
        {"１０", "10 ", 10},
    };
    for (const auto& c : cases) {
        const DateOutcome outcome = calculator.enterDayCount(c.text);
        EXPECT_EQ(outcome.focus, DateFocus::Command5) << c.text;
        EXPECT_EQ(calculator.screen().dayCount, c.shown) << c.text;
        EXPECT_EQ(calculator.held().dayCount, c.held) << c.text;
    }
}

// Adding days without a start only warns. An unset day count adds 0, so the calculation date
// equals the start and the age is 0; 10000 days from 1999/01/20 reaches 2026/06/07.
TEST_F(DateCalculatorTest, AddedDaysFillsTheCalculationDate) {
    EXPECT_EQ(calculator.calculateAddedDays().warning, "起算年月日と経過日数を入力せよ！");
    enter(kStart, "19990120");
    // An unset day count counts as 0.
    calculator.calculateAddedDays();
    EXPECT_EQ(calculator.held().calcDate, "1999/01/20");
    EXPECT_EQ(calculator.screen().age, "0");

    calculator.enterDayCount("10000");
    const DateOutcome outcome = calculator.calculateAddedDays();
    EXPECT_EQ(outcome.focus, DateFocus::Command5);
    EXPECT_EQ(calculator.held().calcDate, "2026/06/07");
    EXPECT_EQ(calculator.held().calcNum, 20260607);
    EXPECT_EQ(calculator.screen().calc,
              (SideDisplay{"2026/06/07 ", "令和 08年06月07日", "日曜日", "午", 10, ""}));
    EXPECT_EQ(calculator.screen().dayCount, "10000 ");
    EXPECT_EQ(calculator.screen().age, "27");
}

// One day before the first day of 令和 is shown in the previous era's form.
TEST_F(DateCalculatorTest, AddedDaysBackIntoTheEarlierEra) {
    enter(kStart, "R010501");
    calculator.enterDayCount("-1");
    calculator.calculateAddedDays();
    EXPECT_EQ(calculator.screen().calc.era, "平成 31年04月30日");
}

// Elapsed days stores 9131 as the held count, so adding it back to the start rebuilds exactly the
// same calculation side.
TEST_F(DateCalculatorTest, AddedDaysAfterElapsedDaysReproducesTheCalculationDate) {
    enter(kStart, "19990120");
    enter(kCalc, "20240120");
    calculator.calculateElapsedDays();
    const SideDisplay before = calculator.screen().calc;
    calculator.calculateAddedDays();
    EXPECT_EQ(calculator.screen().calc, before);
    EXPECT_EQ(calculator.held().calcNum, 20240120);
}

// 3,000,000 days from 1999 leaves the supported range; the warning leaves the held number, the
// shown side and the age untouched.
TEST_F(DateCalculatorTest, AddedDaysOutsideTheSupportedRangeChangesNothing) {
    enter(kStart, "19990120");
    enter(kCalc, "20240120");
    calculator.enterDayCount("3000000");
    const DateScreen before = calculator.screen();
    const DateOutcome outcome = calculator.calculateAddedDays();
    EXPECT_EQ(outcome.warning, "計算範囲外！");
    EXPECT_EQ(calculator.held().calcNum, 20240120);
    EXPECT_EQ(calculator.screen().calc, before.calc);
    EXPECT_EQ(calculator.screen().age, before.age);
}

// Reset stores 0 in every number instead of leaving it unset, which the today-rule tests rely on,
// and empties all shown fields and both date strings.
TEST_F(DateCalculatorTest, ResetStoresZeroAndHidesEverything) {
    enter(kStart, "19990120");
    enter(kCalc, "20240120");
    calculator.calculateElapsedDays();
    const DateOutcome outcome = calculator.reset();
    EXPECT_EQ(outcome.focus, DateFocus::Text1);
    const DateScreen& screen = calculator.screen();
    EXPECT_EQ(screen.start, SideDisplay{});
    EXPECT_EQ(screen.calc, SideDisplay{});
    EXPECT_EQ(screen.dayCount + screen.age, "");
    EXPECT_EQ(calculator.held().startNum, 0);
    EXPECT_EQ(calculator.held().calcNum, 0);
    EXPECT_EQ(calculator.held().dayCount, 0);
    EXPECT_EQ(calculator.held().startDate + calculator.held().calcDate, "");
}

// Both picture fields test false afterwards while the sign labels remain.
TEST_F(DateCalculatorTest, HidingPicturesKeepsTheLabels) {
    enter(kStart, "19990120");
    enter(kCalc, "20240120");
    calculator.hidePictures();
    EXPECT_FALSE(calculator.screen().start.picture);
    EXPECT_FALSE(calculator.screen().calc.picture);
    EXPECT_EQ(calculator.screen().start.zodiac, "卯");
}

} // namespace
} // namespace vizadivu
