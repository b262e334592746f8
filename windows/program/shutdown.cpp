/*
 * Opens the publisher's page, hides the window, then ends the program with success.
 */
#include "shutdown.h"

#include "main_window.h"
#include "seams.h"
#include "user_texts.h"

namespace win {

void shut_down(MainWindow& window) {
    address_opener()(window.handle(), std::wstring(user_texts::kPublisherPage));
    ShowWindow(window.handle(), SW_HIDE);
    end_program(ExitStatus::Success);
}

} // namespace win
