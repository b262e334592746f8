// A bare 500 x 500 Qt Widgets window and nothing else: the baseline for memory figures.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(500, 500);
    window.show();
    return QApplication::exec();
}
