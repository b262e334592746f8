// Hover pictures: a picture button lights up while the pointer moves over it, and a move over
// the window's bare surface brings every button's normal picture back. Each swap reads the
// image file anew, so a changed file shows at the next move. On a high-density screen it reads
// the 2x file beside the named one, and the named one when the 2x file fails.
#include "platform/error_boundary.h"
#include "platform/files.h"
#include "platform/picture_density.h"
#include "ui/main_window.h"
#include "ui/picture_button.h"

#include <algorithm>

void MainWindow::show_picture(PictureButton& button, std::string_view image_path) {
    button.set_picture(platform::load_picture_for_ratio(
        platform::join_relative(app_folder_, image_path), button.devicePixelRatioF()));
}

// A lit picture that cannot be loaded is only a missing decoration: the button keeps the
// picture it shows, no message, and the next move tries again.
void MainWindow::light_up(const PictureButton& button) {
    const auto row = std::ranges::find(button_pictures_, &button, &ButtonPictures::button);
    if (row != button_pictures_.end()) {
        platform::run_trapped([&] { show_picture(*row->button, row->pictures->lit); });
    }
}

// Restores in a fixed order and stops at the first picture that fails, silently.
void MainWindow::restore_pictures() {
    platform::run_trapped([this] {
        for (const ButtonPictures& pictures : button_pictures_) {
            show_picture(*pictures.button, pictures.pictures->normal);
        }
    });
}
