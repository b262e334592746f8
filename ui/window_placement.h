#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window's frame goes so that the whole window, frame and title bar included, sits in
// the middle of `area`, as the desktop itself centres a window.
QPoint centred_frame_position(const QRect& area, const QSize& client, const QMargins& frame);

// Places a top-level window in the middle of the screen it will appear on. The window system
// tells the frame's size only once it has framed the window, so the window is placed again at
// that moment, once.
void centre_on_screen(QWidget& window);
