#pragma once

#include <QString>

class MainWindow;
class SplashWindow;

// The load sequence, run once before the user can type: the program's folder, three seconds of
// splash, the main window, the picture check, and an empty window. A failing step skips the
// rest; the user is told which folder could not be used, and the program ends.
void run_startup(MainWindow& window, SplashWindow& splash);

// Three seconds of elapsed time, handling window events all along so the splash paints.
void splash_pause();

// Whether every shipped picture is beside the program in `app_folder` with its shipped length.
// At the first that is not, the user is told which file it is and the program ends.
bool verify_assets(const QString& app_folder);
