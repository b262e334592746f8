// One GO without widgets, through the same pipeline the window and heartsum-cli use: two names
// of the longest length a box takes are upper-cased and turned into codes, and the GO is
// planned: valued, reduced, and the report composed.
#include "core/go_action.h"
#include "support/name_codes.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

void one_calculation(benchmark::State& run) {
    const QString first = QStringLiteral("Alexandra Marie Duboisson");
    const QString second = QStringLiteral("Jonathan Peter McAllister");
    for (auto _ : run) {
        core::GoAction action = core::plan_go(name_codes(first), name_codes(second));
        benchmark::DoNotOptimize(action);
    }
}
BENCHMARK(one_calculation);

} // namespace

BENCHMARK_MAIN();
