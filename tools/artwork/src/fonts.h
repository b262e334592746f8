#pragma once

#include <QFont>
#include <QString>

// The typefaces come from Debian packages (fonts-dancingscript, fonts-lato) and are loaded from
// their files, so no other font on the machine can slip in.
namespace fonts {

// Loads every face the artwork uses; returns an error message, empty on success.
QString load_all();

QFont script(int pixel_size, bool bold = true);
QFont sans(int pixel_size, int weight = QFont::Normal, bool italic = false);

} // namespace fonts
