// One GO without widgets, through the same pipeline the window and heartsum-cli use: two names
// of the longest length a box takes are upper-cased and turned into codes, valued, reduced, and
// the report is composed.
#include "core/name_pair.h"
#include "core/verdicts.h"
#include "platform/text.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

void one_calculation(benchmark::State& run) {
    const QString first = QStringLiteral("Alexandra Marie Duboisson");
    const QString second = QStringLiteral("Jonathan Peter McAllister");
    for (auto _ : run) {
        core::PairValuation valuation;
        const bool accepted =
            core::value_pair(platform::name_codes(first), platform::name_codes(second), valuation);
        auto report = core::compose_report(valuation.first_number, valuation.second_number);
        benchmark::DoNotOptimize(accepted);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(one_calculation);

} // namespace

BENCHMARK_MAIN();
