#pragma once

#include <QCursor>
#include <QStringView>

class QWidget;

namespace platform {

// Whether the busy pointer is the window system's animated one or a single still frame.
enum class BusyPointerMotion { Animated, Still };

// The busy pointer's motion on the window system that Qt names `platform_name`
// (QGuiApplication::platformName()).
BusyPointerMotion busy_pointer_motion(QStringView platform_name);

// The busy pointer for that window system on a screen of `device_pixel_ratio`: Qt's wait
// pointer, or a still hourglass drawn at the screen's density.
QCursor busy_pointer(QStringView platform_name, qreal device_pixel_ratio);

// Puts the busy pointer of the running window system over `window`.
void show_busy_pointer(QWidget& window);

} // namespace platform
