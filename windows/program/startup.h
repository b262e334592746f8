#pragma once

#include <string>

namespace win {

class MainWindow;
class SplashWindow;

// The program's load sequence: its folder found and made current, the splash for three
// seconds, the main window shown, the pictures checked, the texts emptied. A start-up that
// cannot finish tells the user which folder it could not use, and ends with status 1.
void run_startup(MainWindow& window, SplashWindow& splash);

// Whether every shipped picture beside the program has its shipped length. At the first that
// is missing or changed the user is told which, and the program ends with status 1.
bool verify_assets(const std::wstring& app_folder);

// The folder of the running program, in upper case: the program's paths have always been
// upper case, and this system's file names ignore letter case (as its file system compares
// them, in no particular language).
std::wstring application_folder();

} // namespace win
