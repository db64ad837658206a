// Times the business-day answers over the longest spans the user can ask for: a count across
// a hundred years and the 25,000th business day. The holiday tables are built before timing.
// Run by hand (not by ctest): business_days_benchmark [--benchmark_...].
#include "date/business_days.h"

#include <benchmark/benchmark.h>

namespace vizadivu {
namespace {

void countAcrossAHundredYears(benchmark::State& state) {
    const BusinessDayRule rule{state.range(0) != 0};
    benchmark::DoNotOptimize(countBusinessDays({1999, 1, 1}, {1999, 1, 2}, rule));
    for (auto _ : state) {
        benchmark::DoNotOptimize(countBusinessDays({1990, 1, 20}, {2089, 12, 31}, rule));
    }
}
BENCHMARK(countAcrossAHundredYears)->Arg(0)->Arg(1);

void reachTheBusinessDay25000After(benchmark::State& state) {
    const BusinessDayRule rule{state.range(0) != 0};
    benchmark::DoNotOptimize(nthBusinessDay({1999, 1, 1}, 1, rule));
    for (auto _ : state) {
        benchmark::DoNotOptimize(nthBusinessDay({1960, 1, 20}, 25000, rule));
    }
}
BENCHMARK(reachTheBusinessDay25000After)->Arg(0)->Arg(1);

void reachTheBusinessDay25000Before(benchmark::State& state) {
    const BusinessDayRule rule{state.range(0) != 0};
    benchmark::DoNotOptimize(nthBusinessDay({1999, 1, 1}, 1, rule));
    for (auto _ : state) {
        benchmark::DoNotOptimize(nthBusinessDay({2089, 12, 31}, -25000, rule));
    }
}
BENCHMARK(reachTheBusinessDay25000Before)->Arg(0)->Arg(1);

} // namespace
} // namespace vizadivu

BENCHMARK_MAIN();
