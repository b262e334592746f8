// Hover pictures: a picture button lights up while the pointer moves over it, and a move over
// the window's bare surface brings every button's normal picture back. Each swap reads the
// image file anew, so a changed file shows at the next move. Above 96 dots per inch it reads
// the 2x file beside the named one, and the named one when the 2x file fails.
#include "error_boundary.h"
#include "main_window.h"
#include "picture_paths.h"

namespace win {

void MainWindow::show_picture(PictureButton which, std::string_view relative_path) {
    ButtonSlot& button = slot(which);
    button.picture = load_picture_for_dpi(join_relative(app_folder_, relative_path), dpi_);
    InvalidateRect(button.window, nullptr, FALSE);
}

// A lit picture that cannot be loaded is only a missing decoration: the button keeps the
// picture it shows, no message, and the next move tries again.
void MainWindow::light_up(PictureButton which) {
    run_trapped([&] { show_picture(which, slot(which).lit_path); });
}

// Restores in a fixed order and stops at the first picture that fails, silently.
void MainWindow::restore_pictures() {
    run_trapped([this] {
        for (std::size_t i = 0; i < kPictureButtonCount; ++i) {
            const auto which = static_cast<PictureButton>(i);
            show_picture(which, slot(which).normal_path);
        }
    });
}

} // namespace win
