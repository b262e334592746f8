#pragma once

#include <QImage>

namespace art {

// The picture shown while the program starts: its title and the maker's credit.
// At `scale` pixels to the window's pixel.
QImage render_splash(int scale);

} // namespace art
