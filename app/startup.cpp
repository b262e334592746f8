/*
 * Runs the start-up sequence inside one trapped call. If any step fails, report_failed_start
 * empties the window, names the folder and ends the program with failure. The picture check ends
 * the program itself at the first bad file, after its own message.
 */
#include "app/startup.h"

#include "core/pictures.h"
#include "platform/clock.h"
#include "platform/error_boundary.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "ui/main_window.h"
#include "ui/splash_window.h"
#include "ui/user_texts.h"

#include <QDir>

namespace {

// If the trapped call fails before the assignment, as for an unreadable file, matches keeps false
// and the picture counts as damaged.
bool has_expected_length(const QString& path, std::int64_t length) {
    bool matches = false;
    platform::run_trapped([&] { matches = platform::file_length(path) == length; });
    return matches;
}

void report_damaged_picture(const QString& path) {
    platform::show_message_box(
        QStringLiteral("The picture file\n%1\nis missing or has been changed.\n\n"
                       "Please reinstall Heartsum.")
            .arg(QDir::toNativeSeparators(path)),
        user_texts::kMessageTitle, {.icon = platform::MessageIcon::Stop});
}

// A start-up that cannot finish never leaves a half-loaded window behind: the user is told
// which folder the program could not use, and the program ends.
void report_failed_start(MainWindow& window, const QString& folder) {
    window.empty_texts();
    platform::show_message_box(
        QStringLiteral("Heartsum cannot start from the folder\n%1\n\n"
                       "Please move Heartsum to a folder whose name contains only valid "
                       "characters, or reinstall it.")
            .arg(QDir::toNativeSeparators(folder)),
        user_texts::kMessageTitle, {.icon = platform::MessageIcon::Stop});
    platform::end_program(platform::ExitStatus::Failure);
}

} // namespace

void run_startup(MainWindow& window, SplashWindow& splash) {
    const QString& app_folder = window.app_folder();
    // loaded is false only when a step inside failed. A false from verify_assets merely returns
    // early, which skips empty_texts.
    const bool loaded = platform::run_trapped([&] {
        platform::set_current_folder(app_folder);
        window.hide();
        splash.show();
        splash_pause();
        splash.hide();
        window.show();
        if (!verify_assets(app_folder)) {
            return;
        }
        window.empty_texts();
    });
    if (!loaded) {
        report_failed_start(window, app_folder);
    }
}

void splash_pause() {
    constexpr double kPauseSeconds = 3;
    const double start = platform::elapsed_seconds();
    // The clock is read again after each pass, and events are handled for at most the remaining
    // time. For example, after 1.2 s have passed the next pass handles events for up to 1.8 s.
    for (double passed = 0; passed < kPauseSeconds; passed = platform::elapsed_seconds() - start) {
        platform::handle_events_for(kPauseSeconds - passed);
    }
}

bool verify_assets(const QString& app_folder) {
    for (const core::pictures::ShippedPicture& expected : core::pictures::kShipped) {
        const QString path = platform::join_relative(app_folder, expected.path);
        if (!has_expected_length(path, expected.length)) {
            report_damaged_picture(path);
            platform::end_program(platform::ExitStatus::Failure);
            // The false return makes run_startup skip emptying the window.
            return false;
        }
    }
    return true;
}
