// Screen measures shared by the game's windows: twips per pixel, the
// rounding the layouts use, and the size of a top-level window's frame.
#pragma once

#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

namespace screenunits {

constexpr double kTwipsPerInch = 1440.0;

// 1440 / the logical dots per inch of `screen` (the primary one when null).
double twipsPerPixelX(const QScreen *screen = nullptr);
double twipsPerPixelY(const QScreen *screen = nullptr);

// Nearest whole number, halves to the even one.
long long roundHalfEven(double v);

// The screen a window is meant for: its own, else the primary one.
QRect screenGeometry(const QWidget *window);

// The window's frame (caption and borders) around its client area: the
// real one once the window system reports it, else the best guess for a
// window with the same flags.
QMargins frameMargins(QWidget *window);

} // namespace screenunits
