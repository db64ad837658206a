#include "formula/formula_evaluator.h"
#include "formula/slot_table.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vizadivu {
namespace {

struct SlotSetting {
    char letter;
    std::string formula;
};

struct Case {
    std::string formula;
    std::string display;
    std::vector<SlotSetting> slots = {};
    char current = 'A';
};

// Test names show the formula, not the case's bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.formula << '"';
}

// Stores the slots and the formula as the window does, then evaluates.
Evaluation evaluateIn(const Case& c) {
    SlotTable slots;
    for (const SlotSetting& setting : c.slots) {
        slots.store(setting.letter - 'A', setting.formula);
    }
    slots.store(c.current - 'A', c.formula);
    return evaluateFormula(c.formula, slots.formulas(), c.current - 'A');
}

bool isErrorMessage(const std::string& display) {
    return display.starts_with("文法エラー！");
}

const std::vector<SlotSetting> kExampleSlots = {{'C', "58*3"}, {'B', "C/2.2+67"}};

class Documented : public testing::TestWithParam<Case> {};

// Every display is a number followed by one space, or an error message with the beep.
TEST_P(Documented, ShowsItsDisplay) {
    const Case& c = GetParam();
    const Evaluation evaluation = evaluateIn(c);
    EXPECT_EQ(evaluation.display, c.display) << c.formula;
    EXPECT_EQ(evaluation.beep, isErrorMessage(c.display)) << c.formula;
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Documented,
    testing::Values(Case{"Tan(45)", "1. "}, Case{"Atn(1)", "45. "}, Case{"Sin(30)", "0.5 "},
                    Case{"Int(-2.5)", "-3. "}, Case{"Fix(-2.5)", "-2. "}, Case{"2^3^2", "64. "},
                    Case{"-2^2", "-4. "}, Case{"3-2^2", "-1. "}, Case{"2^-1", "0.5 "},
                    Case{"5-2+1", "4. "}, Case{"1-2-3", "-4. "}, Case{"2*-3", "-6. "},
                    Case{"-(2+3)", "-5. "}, Case{"2-(3)", "-1. "}, Case{"3++4", "7. "},
                    Case{"2Pi", "文法エラー！"}, Case{"Pi2", "文法エラー！"},
                    Case{"++3", "文法エラー！"}, Case{"(1+2", "文法エラー！ｶｯｺが合わない"},
                    Case{"()", "文法エラー！"}, Case{"1/0", "文法エラー！0で除算"},
                    Case{"Log(0)", "文法エラー！"}, Case{"Sqr(-1)", "文法エラー！"},
                    Case{"", "0. "},
                    // Pi is spliced in as its 15-digit rendering.
                    Case{"2*Pi", "6.28318530717958 "},
                    // Division goes before multiplication, each step a rounded decimal text.
                    Case{"1/3*3", "0.999999999999999 "},
                    // Slots: B expands, then C inside it; both cases of a letter name one slot.
                    Case{"B*152/(C/4+85)", "172.807923593916 ", kExampleSlots},
                    Case{"B*2", "292.181818181818 ", kExampleSlots},
                    Case{"B*2", "286.90909090909 ", {{'C', "58*2.9"}, {'B', "C/2.2+67"}}},
                    Case{"a+1", "2. ", {{'A', "1"}}, 'D'}, Case{"A+1", "2. ", {{'A', "1"}}, 'D'},
                    Case{"", "0. ", {{'D', "5"}}, 'D'}, Case{"A+1", "文法エラー！自己変数"},
                    // An empty slot counts as 0.
                    Case{"B+2", "2. "}));

// What people type, with an input method in full width too: each entry gives its number, or
// is refused with the beep and never read as the number it happens to begin with.
INSTANTIATE_TEST_SUITE_P(
    TypedEntries, Documented,
    testing::Values(Case{"１＋２", "3. "}, Case{"100*１．０８", "108. "},
                    Case{"Ｓｉｎ（３０）＊２", "1. "}, Case{"5−3", "2. "}, Case{"5－3", "2. "},
                    Case{"１２　", "12. "}, Case{"B*2", "10. ", {{'B', "２＋３"}}},
                    // A sign may follow an operator or begin an operand.
                    Case{"3+-2", "1. "}, Case{"3--2", "5. "}, Case{"(-3)*2", "-6. "},
                    Case{"-2*+3", "-6. "},
                    // Two operators in a row, an operator without its operand, two signs.
                    Case{"3+*2", "文法エラー！"}, Case{"2**3", "文法エラー！"},
                    Case{"5+", "文法エラー！"}, Case{"A+", "文法エラー！", {}, 'D'},
                    Case{"*5", "文法エラー！"}, Case{"(5*)", "文法エラー！"},
                    Case{"(/5)", "文法エラー！"}, Case{"--3", "文法エラー！"},
                    Case{"3+--2", "文法エラー！"}, Case{"5+ ", "文法エラー！"},
                    Case{"B*2", "文法エラー！", {{'B', "5+"}}},
                    // Characters the evaluator does not know, and names it does not know.
                    Case{"5ー3", "文法エラー！"}, Case{"10+😀", "文法エラー！"},
                    Case{"1,000+1", "文法エラー！"}, Case{"1+2=", "文法エラー！"},
                    Case{"B", "文法エラー！", {{'B', "5ー3"}}}, Case{"xSin(30)", "文法エラー！"},
                    Case{"Sin (30)", "文法エラー！"}, Case{"Sin(xy)", "文法エラー！"}));

TEST(Evaluator, ExpandsSlotsBeforeComputing) {
    const Evaluation evaluation = evaluateIn({"B*2", "", kExampleSlots});
    EXPECT_EQ(evaluation.workingExpression, "((58*3)/2.2+67)*2");
}

TEST(Evaluator, ReplacesFunctionCallsInTheWorkingExpression) {
    const Evaluation evaluation = evaluateIn({"+2*Sqr(9)+Pi", ""});
    EXPECT_EQ(evaluation.workingExpression, "2*3.+3.14159265358979");
    EXPECT_EQ(evaluation.lastReduction, "9.14159265358979");
}

TEST(Evaluator, FindsSelfReferenceAtAnyDepth) {
    const Evaluation evaluation =
        evaluateIn({"B*2", "", {{'B', "C+1"}, {'C', "D/2"}, {'D', "a^2"}}});
    EXPECT_EQ(evaluation.display, "文法エラー！自己変数");
    EXPECT_TRUE(evaluation.beep);
}

TEST(Evaluator, EndsACycleOfOtherSlotsAtFiveHundredCharacters) {
    const Evaluation evaluation = evaluateIn({"B", "", {{'B', "C"}, {'C', "B"}}});
    EXPECT_EQ(evaluation.display, "文法エラー！");
    EXPECT_TRUE(evaluation.beep);
    EXPECT_GT(evaluation.workingExpression.size(), 500u);
}

TEST(Evaluator, LimitsTheWorkingExpressionToFiveHundredCharacters) {
    // "(" + the slot + ")" + the appended space: 500 characters pass, 501 fail.
    const std::string fits = std::string(496, '0') + "1";
    EXPECT_EQ(evaluateIn({"B", "1. ", {{'B', fits}}}).display, "1. ");
    EXPECT_EQ(evaluateIn({"B", "", {{'B', "0" + fits}}}).display, "文法エラー！");
}

TEST(Evaluator, LimitsAPieceToAHundredCharactersWhenAStepBegins) {
    EXPECT_EQ(evaluateIn({std::string(97, '0') + "1+1", ""}).display, "2. ");
    EXPECT_EQ(evaluateIn({std::string(98, '0') + "1+1", ""}).display, "文法エラー！");
    // A long number without an operator takes no step.
    EXPECT_EQ(evaluateIn({"(" + std::string(150, '0') + "7)", ""}).display, "7. ");
}

TEST(Evaluator, EvaluatesTheInnermostOfNestedCallsFirst) {
    EXPECT_EQ(evaluateIn({"Sin(Cos(60))", ""}).display, evaluateIn({"Sin(0.5)", ""}).display);
    EXPECT_EQ(evaluateIn({"Abs(Int(-2.5)*Sqr(Abs(-16)))", ""}).display, "12. ");
    EXPECT_EQ(evaluateIn({"Sqr(9)+Sqr(16)", ""}).display, "7. ");
}

TEST(Evaluator, AppliesTheLeadingMinusOfAPowerToItsOwnPiece) {
    EXPECT_EQ(evaluateIn({"-1+(3-2^2)", ""}).display, "-2. ");
    EXPECT_EQ(evaluateIn({"-1+(2^2)", ""}).display, "3. ");
    EXPECT_EQ(evaluateIn({"-3-2^2", ""}).display, "-7. ");
}

// A result beyond the range of numbers is an error like any other, never the last interim
// value shown as if it were the answer.
TEST(Evaluator, ReportsOverflowWithTheBeep) {
    for (const Case& c : std::vector<Case>{
             {"Exp(1000)", ""},
             {"2*Exp(1000)", ""},
             {"10^400", ""},
             {"1000000^322.5", ""},
             {"Sqr(548.87)/E^1000000", "", {{'E', "-87"}}},
             {"1" + std::string(200, '0') + "*1" + std::string(200, '0'), ""},
         }) {
        const Evaluation evaluation = evaluateIn(c);
        EXPECT_EQ(evaluation.display, "文法エラー！オーバーフロー") << c.formula;
        EXPECT_TRUE(evaluation.beep) << c.formula;
    }
    EXPECT_EQ(evaluateIn({"0^-2", ""}).display, "文法エラー！0で除算");
}

TEST(Evaluator, ReportsInvalidArgumentsAndDivisionsByZero) {
    for (const std::string formula : {"Log(-1)", "(-8)^0.5", "Sqr(-4)", "Sin(30"}) {
        const Evaluation evaluation = evaluateIn({formula, ""});
        EXPECT_EQ(evaluation.display, "文法エラー！") << formula;
        EXPECT_TRUE(evaluation.beep) << formula;
    }
    EXPECT_EQ(evaluateIn({"0^-1", ""}).display, "文法エラー！0で除算");
    EXPECT_EQ(evaluateIn({"0/0", ""}).display, "文法エラー！0で除算");
}

// Whatever is typed, the display is a number or one of the messages, never "nan" or "inf".
TEST(Evaluator, AnswersAnyInputWithADisplay) {
    const std::vector<std::string> inputs = {"1 + 2",
                                             " 1+2",
                                             "ab+1",
                                             "１＋１",
                                             "Sin",
                                             "Abs",
                                             "xSin(30)",
                                             "Sin(30))",
                                             "AbsA",
                                             "Absa",
                                             ")(",
                                             "1e5",
                                             "((((",
                                             "))))",
                                             "-(-(-(1)))",
                                             "2^-(1)",
                                             "Pi(",
                                             "piPI",
                                             "1.2.3+4",
                                             "--3",
                                             "3--2",
                                             "*",
                                             "+",
                                             "^^",
                                             std::string(10000, '9'),
                                             std::string(10000, 'a'),
                                             std::string(10000, '('),
                                             std::string(5000, '-') + "1",
                                             "\"1+1\"",
                                             "\xff\xfe",
                                             "あ+1"};
    for (const std::string& input : inputs) {
        for (int current = 0; current < 2; ++current) {
            const Evaluation evaluation =
                evaluateIn({input, "", {{'B', "1+B"}}, static_cast<char>('A' + current)});
            const std::string& display = evaluation.display;
            EXPECT_EQ(display.find("nan"), std::string::npos) << input;
            EXPECT_EQ(display.find("inf"), std::string::npos) << input;
            EXPECT_TRUE(isErrorMessage(display) || display.ends_with(" "))
                << input << " → " << display;
        }
    }
}

TEST(Evaluator, RefusesBlanksInsideAFormulaInsteadOfLoopingForever) {
    EXPECT_EQ(evaluateIn({"1 + 2", ""}).display, "文法エラー！");
    EXPECT_EQ(evaluateIn({"1+2 ", ""}).display, "3. ");
}

} // namespace
} // namespace vizadivu
