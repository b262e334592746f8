// Hover swaps on the offscreen platform: what one pointer move over a button, and one over the
// window's bare surface, costs. Each reads and decodes its pictures anew.
#include "ui/calc_state.h"
#include "ui/heartsum.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Runs one pointer-move handler of a shown main window over and over. The shipped pictures
// live in IMAGE/ under the source folder, which stands in for the program's folder here.
void run_handler(benchmark::State& run, void (Heartsum::*handler)()) {
    CalcState state;
    state.app_folder = QStringLiteral(HEARTSUM_SOURCE_DIR);
    Heartsum window(state);
    window.show();
    for (auto _ : run) {
        (window.*handler)();
    }
}

void hover_swap(benchmark::State& run) {
    run_handler(run, &Heartsum::Calculate_MouseMove);
}
BENCHMARK(hover_swap)->Unit(benchmark::kMicrosecond);

void restore_all_four(benchmark::State& run) {
    run_handler(run, &Heartsum::Form_MouseMove);
}
BENCHMARK(restore_all_four)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
