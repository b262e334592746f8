// One GO without widgets: two names of the longest length a box takes are turned into codes,
// valued, reduced, and the report is composed.
#include "core/name_number.h"
#include "core/verdicts.h"
#include "platform/text.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

void one_calculation(benchmark::State& run) {
    const QString first = QStringLiteral("ALEXANDRA MARIE DUBOISSON");
    const QString second = QStringLiteral("JONATHAN PETER MCALLISTER");
    for (auto _ : run) {
        core::NameTally first_tally;
        core::NameTally second_tally;
        const bool accepted = core::value_name(platform::ansi_codes(first), first_tally) &&
                              core::value_name(platform::ansi_codes(second), second_tally);
        const auto first_number = core::reduce_to_digit(first_tally.sum).work_value;
        const auto second_number = core::reduce_to_digit(second_tally.sum).work_value;
        auto report = core::compose_report(first_number, second_number);
        benchmark::DoNotOptimize(accepted);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(one_calculation);

} // namespace

BENCHMARK_MAIN();
