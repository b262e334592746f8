#pragma once

class QWidget;

namespace platform {

// Keeps a fixed-size window at its size when something maximises it anyway: Qt 6.4's own title
// bar under Wayland (weston, GNOME) offers a maximise button whatever the window's flags, and
// weston ends a program whose window does not then fill the screen. The window follows the
// compositor's maximised size for as long as that lasts, and asks at once to be normal again; its
// content keeps its size and place throughout.
void keep_fixed_size_when_maximised(QWidget& window);

} // namespace platform
