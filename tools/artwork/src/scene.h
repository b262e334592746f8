#pragma once

#include <QImage>

namespace art {

// Which picture is drawn under the pointer, i.e. in its lit state.
enum class Lit { Nothing, Go, Reset, Credit, Caption };

// The whole 500x500 main window surface, with every button drawn in, at `scale` pixels to the
// window's pixel.
QImage render_screen(Lit lit, int scale);

// The web page's backdrop: the same sky, constellation and title divider with no words, fields,
// panel or buttons, all of which the page sets as text and styles itself, so they can grow.
QImage render_web_backdrop(int scale);

// GO on that backdrop without its caption, which the page writes over it as text.
QImage render_web_go(bool lit, int scale);

} // namespace art
