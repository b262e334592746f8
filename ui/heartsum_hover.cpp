// Hover images: a picture button lights up while the pointer moves over it, and a move over
// the window's bare surface brings every button's normal picture back. Each swap reads the
// image file anew, so a changed file shows at the next move. On a high-density screen it reads
// the 2x file beside the named one, and the named one when the 2x file fails.
#include "platform/error_boundary.h"
#include "platform/files.h"
#include "platform/picture_density.h"
#include "ui/heartsum.h"
#include "ui/image_names.h"
#include "ui/picture_button.h"

void Heartsum::show_picture(PictureButton& button, const QString& image_name) {
    button.setPicture(platform::load_picture_for_ratio(
        platform::join_relative(state_.app_folder, image_name), button.devicePixelRatioF()));
}

// A hover image that cannot be loaded is only a missing decoration: the button keeps the
// picture it shows, no message, and the next move tries again.
void Heartsum::Calculate_MouseMove() {
    platform::run_trapped([this] { show_picture(*Calculate, image_names::kGo2); });
}

void Heartsum::reset_MouseMove() {
    platform::run_trapped([this] { show_picture(*reset, image_names::kReset2); });
}

void Heartsum::pvorn_MouseMove() {
    platform::run_trapped([this] { show_picture(*pvorn, image_names::kVorn2); });
}

void Heartsum::based_MouseMove() {
    platform::run_trapped([this] { show_picture(*based, image_names::kBasedOn2); });
}

// Restores in a fixed order and stops at the first picture that fails, silently.
void Heartsum::Form_MouseMove() {
    platform::run_trapped([this] {
        show_picture(*Calculate, image_names::kGo1);
        show_picture(*pvorn, image_names::kVorn1);
        show_picture(*reset, image_names::kReset1);
        show_picture(*based, image_names::kBasedOn1);
    });
}
