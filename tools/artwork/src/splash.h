#pragma once

#include <QImage>

namespace art {

// The picture shown while the program starts: its title and the maker's credit.
QImage renderSplash();

} // namespace art
