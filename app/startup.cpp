#include "app/startup.h"

#include "app/expected_lengths.h"
#include "platform/error_boundary.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "platform/text.h"
#include "ui/channels.h"
#include "ui/heartsum.h"
#include "ui/module1.h"

#include <QDir>

namespace {

// The program's folder, in upper case only where file names ignore case, so that it always
// names the real folder.
QString application_folder() {
    const QString folder = platform::program_folder();
    return platform::file_names_ignore_case() ? platform::upper_case(folder) : folder;
}

bool has_expected_length(const QString& path, std::int32_t length) {
    bool matches = false;
    platform::run_trapped([&] { matches = platform::file_length(path) == length; });
    return matches;
}

void report_damaged_picture(const QString& path) {
    platform::show_message_box(
        QStringLiteral("The picture file\n%1\nis missing or has been changed.\n\n"
                       "Please reinstall Heartsum.")
            .arg(QDir::toNativeSeparators(path)),
        Module1::kAttentionTitle, platform::MessageStyle::StopIcon);
}

// A start-up that cannot finish never leaves a half-loaded window behind: the user is told
// which folder the program could not use, and the program ends.
void report_failed_start(Heartsum& window, const QString& folder) {
    window.empty_texts();
    platform::show_message_box(
        QStringLiteral("Heartsum cannot start from the folder\n%1\n\n"
                       "Please move Heartsum to a folder whose name contains only valid "
                       "characters, or reinstall it.")
            .arg(QDir::toNativeSeparators(folder)),
        Module1::kAttentionTitle, platform::MessageStyle::StopIcon);
    platform::end_program(platform::ExitStatus::Failure);
}

} // namespace

void Form_Load(Heartsum& window, Channels& splash, CalcState& state) {
    const bool loaded = platform::run_trapped([&] {
        state.app_folder = application_folder();
        platform::set_current_folder(state.app_folder);
        window.hide();
        splash.show();
        Module1::splash_pause();
        splash.hide();
        window.show();
        if (!verify_assets(state)) {
            return;
        }
        window.empty_texts();
        Module1::clear_numbers(state);
    });
    if (!loaded) {
        report_failed_start(window, state.app_folder);
    }
}

bool verify_assets(const CalcState& state) {
    for (const ExpectedLength& expected : kExpectedLengths) {
        const QString path = platform::join_relative(state.app_folder, expected.name);
        if (!has_expected_length(path, expected.length)) {
            report_damaged_picture(path);
            platform::end_program(platform::ExitStatus::Failure);
            return false;
        }
    }
    return true;
}
