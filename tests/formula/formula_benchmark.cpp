// Times one evaluation of formulas at the length limit: the longest formula that still
// evaluates (its expanded text, the appended space included, is 500 characters), nesting
// function calls, Pi, slots and every operator; and a 500-character one, which expands
// beyond the limit and is refused. Run by hand (not by ctest): formula_benchmark
// [--benchmark_...].
#include "formula/formula_evaluator.h"
#include "formula/slot_table.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace vizadivu {
namespace {

// Terms nested one inside the other, so that every parenthesized piece stays short.
std::string nestedFormula(std::size_t length) {
    static const std::array<std::string, 8> terms = {
        "+Sin(30)*Pi", "-Log(7)/3", "*Abs(-1.5)", "/Cos(60)", "+2^3", "-Atn(1)", "+B*2", "-C/4"};
    std::string formula = "Sqr(2)";
    for (std::size_t i = 0;; ++i) {
        const std::string longer = "(" + formula + terms[i % terms.size()] + ")";
        if (longer.size() + 4 > length) {
            break;
        }
        formula = longer;
    }
    // Pads with fraction digits that change nothing.
    formula += "+0.";
    formula += std::string(length - formula.size() - 1, '0');
    return formula + "1";
}

SlotTable benchmarkSlots() {
    SlotTable slots;
    slots.store(1, "1.5");
    slots.store(2, "8");
    return slots;
}

bool evaluates(const std::string& formula) {
    const Evaluation evaluation = evaluateFormula(formula, benchmarkSlots().formulas(), 0);
    return !evaluation.display.starts_with("文法エラー！");
}

void timeEvaluation(benchmark::State& state, const std::string& formula) {
    SlotTable slots = benchmarkSlots();
    slots.store(0, formula);
    const Evaluation check = evaluateFormula(formula, slots.formulas(), 0);
    state.SetLabel(std::to_string(formula.size()) + " characters → " + check.display);
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluateFormula(formula, slots.formulas(), 0));
    }
}

void BM_EvaluateLongestFormula(benchmark::State& state) {
    std::size_t length = 500;
    while (!evaluates(nestedFormula(length))) {
        --length;
    }
    timeEvaluation(state, nestedFormula(length));
}

void BM_EvaluateFormulaAtTheLimit(benchmark::State& state) {
    timeEvaluation(state, nestedFormula(500));
}

BENCHMARK(BM_EvaluateLongestFormula)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluateFormulaAtTheLimit)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vizadivu

BENCHMARK_MAIN();
