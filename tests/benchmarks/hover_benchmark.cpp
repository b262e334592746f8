// Hover swaps on the offscreen platform: what one pointer move over a button, and one over the
// window's bare surface, costs. Each reads and decodes its pictures anew.
// Run with QT_SCALE_FACTOR=2 for a high-density screen, where the swaps read the 2x pictures;
// each result is labelled with the ratio it ran at.
#include "ui/main_window.h"
#include "ui/object_names.h"
#include "ui/picture_button.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

// A pointer move with no button held, as the window system delivers it to `widget`.
void move_over(QWidget& widget) {
    const QPointF inside(1, 1);
    QMouseEvent move(QEvent::MouseMove, inside, widget.mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}

// Runs one pointer move over a shown main window over and over. The shipped pictures
// live in IMAGE/ under the source folder, which stands in for the program's folder here.
template <class Handler> void run_moves(benchmark::State& run, Handler handler) {
    MainWindow window(QStringLiteral(HEARTSUM_SOURCE_DIR));
    window.show();
    auto* const go_button = window.findChild<PictureButton*>(object_names::kGoButton);
    for (auto _ : run) {
        handler(window, *go_button);
    }
    // The figure must be for the picture of the screen's density: 2x above ratio 1.
    const qreal ratio = window.devicePixelRatioF();
    const qreal shown = go_button->picture().devicePixelRatio();
    if (shown != (ratio > 1.0 ? 2.0 : 1.0)) {
        run.SkipWithError("the swap did not show the picture of the screen's density");
    }
    run.SetLabel(QStringLiteral("ratio %1").arg(ratio).toStdString());
}

void hover_swap(benchmark::State& run) {
    run_moves(run, [](MainWindow&, PictureButton& go) { move_over(go); });
}
BENCHMARK(hover_swap)->Unit(benchmark::kMicrosecond);

void restore_all_four(benchmark::State& run) {
    run_moves(run, [](MainWindow& window, PictureButton&) { move_over(window); });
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
