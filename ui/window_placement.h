#pragma once

class QWidget;

// Places a top-level window in the middle of the screen it will appear on.
void centre_on_screen(QWidget& window);
