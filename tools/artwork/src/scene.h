#pragma once

#include <QImage>

namespace art {

// Which picture is drawn under the pointer, i.e. in its lit state.
enum class Lit { Nothing, Go, Reset, Credit, Caption };

// The whole 500x500 main window surface, with every button drawn in, at `scale` pixels to the
// window's pixel.
QImage renderScreen(Lit lit, int scale);

} // namespace art
