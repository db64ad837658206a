/*
 * Table-driven tests of DeskEngine, run through DeskRun. DeskRun takes a space-separated line of
 * key names and settings such as "places=2", "round=cut" and "activate", and exposes the engine,
 * the display text and the messages it raised. expectCases plays each line on a fresh run and
 * compares the display with every indicator the case names. The groups cover building an entry,
 * arithmetic and its faults, rounding by the selectors, memory and the grand total, and state that
 * outlives one engine.
 */
#include "calc/desk_engine.h"
#include "calc/desk_run.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

// A line of keys and what the window shows afterwards; a null indicator is not checked.
struct DeskCase {
    const char* keys;
    const char* display;
    // The indicators default to null, so a short case checks only the display text.
    const char* operatorIndicator = nullptr;
    const char* grandTotalIndicator = nullptr;
    const char* memoryIndicator = nullptr;
};

void expectCases(const std::vector<DeskCase>& cases) {
    for (const DeskCase& c : cases) {
        // A fresh run for each case keeps memory, grand total and constants from leaking from one
        // line into the next.
        DeskRun run;
        run.keys(c.keys);
        const DeskDisplay& shown = run.engine.display();
        EXPECT_EQ(shown.display, c.display) << c.keys;
        if (c.operatorIndicator) {
            EXPECT_EQ(shown.operatorIndicator, c.operatorIndicator) << c.keys;
        }
        if (c.grandTotalIndicator) {
            EXPECT_EQ(shown.grandTotalIndicator, c.grandTotalIndicator) << c.keys;
        }
        if (c.memoryIndicator) {
            EXPECT_EQ(shown.memoryIndicator, c.memoryIndicator) << c.keys;
        }
    }
}

TEST(DeskEntry, BuildsTheNumberBeingTyped) {
    // A 14th digit is dropped, so at most 13 digits are kept, and a second point is ignored. A
    // digit after a result starts a new number and empties the "＝" indicator.
    expectCases({
        {"", "0.", "", "", ""},
        {"12345678901234", "1,234,567,890,123."},
        {".", "0."},
        {". 5", "0.5"},
        {"1.00", "1.00"},
        {"0.0", "0.0"},
        {"1.50", "1.50"},
        {"1234.5", "1,234.5"},
        {"1. . 5", "1.5"},
        {"2 + 1.5 . 5", "1.55"},
        {"5 + 3 =", "8.", "＝"},
        {"5 + 3 = 7", "7.", ""},
        {"5 + 3 = .", "0."},
        {"2 + 9 sqrt 4", "4."},
        {"1.5 sqrt 2.5", "2.5"},
    });
}

TEST(DeskEntry, DeleteLastDropsOneDigit) {
    // Deleting leaves the point in place: "1234.5 back" shows "1,234.", and the next digit goes
    // after the point.
    expectCases({
        {"123 back", "12."},
        {"123 back 4", "124."},
        {"1234.5 back", "1,234."},
        {"1234.5 back 6", "1,234.6"},
        {"1.0 back 5", "1.5"},
        {"12345 back", "1,234."},
        {"5 back", "0."},
        {"5 neg back", "0."},
        {"5 + 3 back =", "0.", "＝"},
        {"5 + 3 = back", "0."},
    });
}

TEST(DeskEntry, ClearsResetWhatTheyName) {
    // CE clears only the entry ("5 + 3 CE 4 =" gives 9), C also clears the calculation but keeps
    // the memory, and CA clears the memory as well.
    expectCases({
        {"5 + 3 CE 4 =", "9."},
        {"5 + 3 C", "0.", ""},
        {"5 + 3 C 2 =", "2."},
        {"5 M+ C", "0.", "", "", "memory"},
        {"5 M+ C RM", "5."},
        {"5 M+ CA", "0.", "", "", ""},
        {"5 M+ CA RM", "0."},
        {"5 = GT C", "0.", "", ""},
        {"5 = CA GT", "0.", "", "G"},
    });
}

// Keys before, the number entered from outside, keys after, and the keys a person would
// have typed for the same result.
struct OutsideNumberCase {
    // These fields are played as keys, then enterAsTyped(value), then keys, and compared with the
    // run of typed.
    const char* before;
    double value;
    const char* after;
    const char* typed;
};

TEST(DeskEntry, NumbersFromOutsideEnterAsTypedKeys) {
    const OutsideNumberCase cases[] = {
        {"", 1234, "", "1234"},
        {"12", 34, "+ 1 =", "34 + 1 ="},
        {"1.5", 0.05, "", "0.05"},
        {"5 +", -3, "=", "5 + 3 neg ="},
        {"5 + 3 =", 0.25, "* 4 =", "5 + 3 = 0.25 * 4 ="},
        {"2 * 3 =", 4, "=", "2 * 3 = 4 ="},
        {"9 sqrt", 2, "+ 1 =", "9 sqrt 2 + 1 ="},
        {"5 M+", -2.5, "M+ RM", "5 M+ 2.5 neg M+ RM"},
        {"", 1234567890123456, "", "1234567890123456"},
        {"", 12345678901.239, "", "12345678901.239"},
        {"", 0, "", "0"},
        {"999999999999 + 1 =", 5, "", "999999999999 + 1 = 5"},
    };
    // The display, operator and memory indicators are compared; the grand total indicator is not.
    for (const auto& c : cases) {
        DeskRun pasted;
        pasted.keys(c.before);
        // A negative value must act like its digits followed by "neg", and a 16-digit value must
        // be cut as typing it would be.
        pasted.engine.enterAsTyped(c.value);
        pasted.keys(c.after);
        DeskRun typed;
        typed.keys(c.typed);
        const DeskDisplay& shown = pasted.engine.display();
        EXPECT_EQ(shown.display, typed.display()) << c.typed;
        EXPECT_EQ(shown.operatorIndicator, typed.engine.display().operatorIndicator) << c.typed;
        EXPECT_EQ(shown.memoryIndicator, typed.engine.display().memoryIndicator) << c.typed;
    }
}

TEST(DeskArithmetic, RunsEachOperatorAtOnce) {
    // Operators apply left to right as they are pressed: "2 + 3 * 4 =" gives 20, not 14. A second
    // operator key replaces the first, so "5 + - 2 =" gives 3.
    expectCases({
        {"2 * 3 =", "6.", "＝"},
        {"2 + 3 * 4 =", "20."},
        {"5 + + 2 =", "7."},
        {"5 + - 2 =", "3."},
        {"2 * 3", "3.", "×"},
        {"2 * 3 +", "6.", "＋"},
        {"7 - 9 =", "-2."},
        {"1 / 3 =", "0.333333333333"},
        {"5 =", "5.", "＝"},
        {"5 + 3 = + 1 =", "9."},
        {"5 + 3 = 2 + 1 =", "3."},
    });
}

TEST(DeskArithmetic, RepeatsAndKeepsConstants) {
    // For "×" the first factor is kept, so "2 * 3 = 4 =" gives 8. For "÷", "－" and "＋" the second
    // operand is kept: "8 / 2 = 6 =" gives 3. An operator followed directly by "=" uses the entry
    // as both operands: "3 * =" gives 9 and "4 / =" gives 0.25.
    expectCases({
        {"2 * 3 = =", "12."},
        {"2 * 3 = = =", "24."},
        {"2 * 3 = 4 =", "8."},
        {"8 / 2 = 6 =", "3."},
        {"8 / 2 = =", "2."},
        {"10 - 3 = =", "4."},
        {"2 + 3 = 4 =", "7."},
        {"5 + =", "5."},
        {"5 + = =", "10."},
        {"5 + = = =", "15.", "＝"},
        {"5 - =", "-5."},
        {"5 - = =", "-10."},
        {"5 + = = * 2 =", "20."},
        {"4 / =", "0.25"},
        {"3 * =", "9."},
        {"3 * = =", "27."},
    });
}

TEST(DeskArithmetic, ChangesSign) {
    // "neg" flips whatever is shown, an entry or a result, and calculation continues from the
    // flipped value.
    expectCases({
        {"5 neg", "-5."},
        {"5 neg neg", "5."},
        {"5 neg + 3 =", "-2."},
        {"5 + 3 = neg", "-8."},
        {"5 + 3 = neg + 1 =", "-7."},
        {"5 + = neg", "-5."},
        {"2 * 3 neg =", "-6."},
    });
}

TEST(DeskArithmetic, PercentAndSquareRoot) {
    // "%" takes the entry as a percentage of the first operand: 200 + 15 % is 200 + 30 = 230, and
    // 30 / 15 % is 30 / 0.15 = 200.
    expectCases({
        {"200 * 15 %", "30."},
        {"200 + 15 %", "230."},
        {"200 - 15 %", "170."},
        {"30 / 15 %", "200."},
        {"200 * 15 % %", "60."},
        {"2 + 9 sqrt", "3."},
        {"2 + 9 sqrt + 1 =", "4."},
        {"2 sqrt", "1.414213562373"},
    });
}

TEST(DeskArithmetic, OverflowLocksTheKeysUntilClear) {
    // Once a result overflows, digits and operators are ignored. CE shows 0 but the keys stay
    // locked ("CE 5" still shows 0.); only C or CA unlock them.
    expectCases({
        {"999999999999 + 1 =", "1,000,000E"},
        {"999999999999 + 1 = 5 + 2 = %", "1,000,000E"},
        {"999999999999 + 1 = CE", "0."},
        {"999999999999 + 1 = CE 5", "0."},
        {"999999999999 + 1 = C 5", "5."},
        {"999999999999 + 1 = CA 5 + 1 =", "6."},
        {"1234567890123 +", "1,234,567E"},
        {"999999 * 999999 =", "999,998,000,001."},
        {"999999 * 999999 = =", "99,999,700E"},
        {"999999999999 + =", "999,999,999,999."},
        {"999999999999 + = = = =", "1,999,999E"},
    });
}

TEST(DeskArithmetic, NegativeResultsFitThirteenDigits) {
    // A negative result may use all 13 digits, -1,000,000,000,000, where the same positive size
    // overflows.
    expectCases({
        {"999999999999 neg - 1 =", "-1,000,000,000,000."},
        {"12345678901.2 neg * 1 - 0.05 =", "-12,345,678,901.2"},
        {"9999999999999 neg * 10 =", "-9,999,999E"},
        {"9999999999999 neg * 10 = 5", "-9,999,999E"},
    });
}

TEST(DeskArithmetic, FaultsShowErrorAndChangeNothing) {
    // After a fault, the pending operation is kept and the faulty operand is dropped. "5 / 0 +"
    // shows the error, and "2 =" then gives 5 / 2 = 2.5.
    expectCases({
        {"5 / 0 +", "ERROR!      0.", "÷"},
        {"5 / 0 + 2 =", "2.5"},
        {"30 / 0 %", "ERROR!      0."},
        {"30 / 0 % CE 15 %", "200."},
        {"9 neg sqrt", "ERROR!      0."},
        {"9 neg sqrt + 1 =", "-8."},
        {"9999999999999 M+ M+", "ERROR!      0.", nullptr, nullptr, "memory"},
        {"9999999999999 M+ M+ CA 5 M+ RM", "5."},
    });
}

TEST(DeskArithmetic, DivisionByZeroAtEqualsRaisesAMessage) {
    DeskRun run;
    run.keys("5 / 0 =");
    // At "=" the division by zero becomes a message and a plain "0." instead of the error text,
    // and "÷" stays pending for the next operand.
    EXPECT_EQ(run.messages, std::vector<std::string>{"ゼロ割!"});
    EXPECT_EQ(run.display(), "0.");
    EXPECT_EQ(run.engine.display().operatorIndicator, "÷");
    run.keys("CE 2 =");
    EXPECT_EQ(run.display(), "2.5");
    EXPECT_TRUE(run.engine.messages().empty());
}

TEST(DeskRounding, FollowsTheSelectors) {
    // "round=cut" rounds down along the number line: -7 / 2 gives -4. The default rounds half up,
    // so -2.5 gives -2. 1.005 gives 1.01 even though its binary value is just below 1.005. The
    // selectors apply to "=" results, not to an intermediate result shown on an operator key, to
    // "sqrt", or to a result already on screen.
    expectCases({
        {"places=2 10 / 3 =", "3.33"},
        {"places=2 2 / 3 =", "0.67"},
        {"places=2 2 neg / 3 =", "-0.67"},
        {"places=2 round=cut 2 / 3 =", "0.66"},
        {"places=0 round=cut 7 / 2 =", "3."},
        {"places=0 round=cut 7 neg / 2 =", "-4."},
        {"places=0 2.5 * 1 =", "3."},
        {"places=0 2.5 neg * 1 =", "-2."},
        {"places=0 round=cut 2.1 neg * 1 =", "-3."},
        {"places=F 1 / 3 =", "0.333333333333"},
        {"places=5 1 / 4 =", "0.25000"},
        {"places=1 1 / 4 =", "0.3"},
        {"places=2 1.005 * 1 =", "1.01"},
        {"places=3 2 / 3 = places=F", "0.667"},
        {"1 / 3 = places=2", "0.333333333333"},
        {"places=2 1 / 3 + 1 =", "1.33"},
        {"places=2 1 / 3 +", "0.333333333333"},
        {"places=2 2 sqrt", "1.414213562373"},
        {"places=2 200 * 15.555 %", "31.11"},
    });
}

TEST(DeskRounding, LargeResultsKeepTwoDecimals) {
    // A positive result with ten integer digits keeps at most two decimals, cut rather than
    // rounded: 1234567890.456 shows ".45".
    expectCases({
        {"1234567890.456 =", "1,234,567,890.45"},
        {"places=5 1234567890.4 =", "1,234,567,890.4"},
        {"places=5 123456789.4 neg =", "-123,456,789.40000"},
        {"200000000000 * 1.5 %", "3,000,000,000.00"},
        {"2000000000 + 1.5 %", "2,030,000,000.00"},
        {"places=5 1234567890.456 = GT", "1,234,567,890.45"},
    });
}

// Only a positive large result is cut; a negative one keeps the selected decimals.
TEST(DeskRounding, NegativeLargeResultsKeepTheSelectedDecimals) {
    expectCases({
        {"places=2 64525104376 neg =", "-64,525,104,376.00"},
        {"places=5 1234567890.4 neg =", "-1,234,567,890.40000"},
        {"places=5 1000000000.5 neg * 100 %", "-1,000,000,000.50000"},
        {"places=5 1234567890.45 neg M+ RM", "-1,234,567,890.45000"},
        {"places=5 1234567890.4 neg = GT", "-1,234,567,890.40000"},
        {"places=3 1234567890 neg * 1 =", "-1,234,567,890.000"},
    });
}

// The constant and repeat steps of "＝" show the value the calculator holds: rounded by the
// selectors where the step rounds, never cut to two decimals.
TEST(DeskRounding, ConstantStepsAreNotCut) {
    expectCases({
        {"82034 - .612 * =", "6,729,476,746.758"},
        {"82034 - .612 * = +", "6,729,476,746.758"},
        {"places=2 45000.123 * =", "2,025,011,070.02"},
        {"places=4 40000000000 / 3 = =", "4,444,444,444.4430"},
        {"1500000000 - 100000000.125 = =", "1,299,999,999.745"},
        {"500000000.123 + = =", "1,000,000,000.246"},
    });
}

TEST(DeskMemory, AddsRecallsAndClears) {
    // M+ finishes a pending calculation first ("2 * 3 M+" adds 6), but only "=" feeds the grand
    // total. That is why "2 * 3 M+ GT" shows 0 and why the error in "5 / 0 M+" adds nothing.
    expectCases({
        {"2 * 3 M+", "6.", "＝", nullptr, "memory"},
        {"2 * 3 M+ RM", "6."},
        {"2 * 3 M+ GT", "0.", "", "G"},
        {"2 * 3 = M+ RM", "6."},
        {"2 * 3 = M+ GT", "6.", "", "G"},
        {"5 M+ M+ RM", "10."},
        {"5 M+ M+ M- RM", "5."},
        {"5 M- RM", "-5."},
        {"5 M+ 7 RM", "5.", ""},
        // "RM" shows the memory whatever its "＝" computed; "＝" then repeats the "＋ 5".
        {"5 M+ 3 + RM", "5.", ""},
        {"5 M+ 3 + RM =", "10."},
        {"5 M+ CM", "0.", "", nullptr, ""},
        {"5 M+ 2 + 3 CM =", "7."},
        {"5 M+ CM RM", "0."},
        {"1234567890 M+ CE .456 M+ RM", "1,234,567,890.45"},
        {"999999999999 M+ 1 M+ RM", "1,000,000E"},
        {"999999999999 M+ 1 M+ RM C RM", "1,000,000E"},
        {"5 M+ 999999999999 * RM", "4,999,999E"},
        {"5 M+ 999999999999 * RM 3 =", "4,999,999E"},
        {"5 M+ activate", "0.", nullptr, nullptr, "memory"},
        {"5 M+ activate RM", "0."},
        {"5 / 0 M+ 2 + 3 = GT", "5.", "", "G"},
    });
}

TEST(DeskMemory, GrandTotalRecallsRepeatsAndClears) {
    // GT shows the sum of results without ending it; a third GT in a row empties it while the
    // value stays on screen. A "%" result counts towards the total, and a chain with no "=" or "%"
    // result leaves GT at 0.
    expectCases({
        {"10 = 5 = GT", "15.", "", "G"},
        {"10 = GT", "10.", "", "G"},
        {"10 = GT GT", "10.", "", "G"},
        {"10 = GT GT GT", "10.", "", ""},
        {"10 = GT GT GT GT", "10.", "", ""},
        {"10 = GT GT GT 5 = GT", "5.", "", "G"},
        {"10 = GT + 5 =", "15."},
        {"10 = GT M+ RM", "10."},
        {"10 = GT = + 5 =", "15."},
        {"200 * 15 % GT", "30.", "", "G"},
        {"5 * 2 + 1 GT", "0.", "", "G"},
        {"5 + 3 = activate GT", "8.", "", "G"},
        {"9999999999999 neg = 9999999999999 neg = GT", "-19,999,999E", "", "G"},
        {"9999999999999 neg = 9999999999999 neg = GT GT GT 5 =", "5."},
    });
}

TEST(DeskEngineLife, SharedValuesOutliveTheWindow) {
    DeskSharedState shared;
    {
        DeskEngine first(shared);
        first.startUp();
        first.becomeActive();
        for (DeskKey key : {DeskKey::Digit2, DeskKey::Times, DeskKey::Digit3, DeskKey::Equals}) {
            first.press(key);
        }
    }
    DeskEngine second(shared);
    second.startUp();
    second.becomeActive();
    // The kept factor of the last "×" still meets a new number typed after a result.
    for (DeskKey key : {DeskKey::Digit4, DeskKey::Equals, DeskKey::Digit5, DeskKey::Equals}) {
        second.press(key);
    }
    // 4 = uses the kept factor 2 from the first engine to give 8, then 5 = gives 5 × 2 = 10.
    EXPECT_EQ(second.display().display, "10.");
}

TEST(DeskEngineLife, SelectorsStartAtFloatingAndHalfUp) {
    DeskRun run;
    run.engine.setDecimalPlacesPosition(4);
    run.engine.setRoundingPosition(1);
    // startUp puts both selectors back at position 0 whatever was set before it.
    run.engine.startUp();
    EXPECT_EQ(run.engine.decimalPlacesPosition(), 0);
    EXPECT_EQ(run.engine.roundingPosition(), 0);
    // Positions past the end are clamped: 42 becomes 6, the last of the seven decimal-places
    // positions.
    run.engine.setDecimalPlacesPosition(42);
    EXPECT_EQ(run.engine.decimalPlacesPosition(), 6);
}

} // namespace
} // namespace vizadivu
