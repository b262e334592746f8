#include "ui/calc_state.h"
#include "ui/heartsum.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    CalcState state;
    Heartsum window(state);
    window.show();
    return QApplication::exec();
}
