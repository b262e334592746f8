#pragma once

namespace win {

class MainWindow;

// Every close request of the main window: the publisher's page opens once in the user's
// browser, then the program ends with success. The request is never refused.
void shut_down(MainWindow& window);

} // namespace win
