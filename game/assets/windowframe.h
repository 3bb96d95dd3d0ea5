// Where a top-level window stands: the screen it is meant for and the frame
// the window system draws around its client area.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace windowframe {

// The geometry of the screen a window is meant for: its own, else the
// primary one.
QRect screenGeometry(const QWidget *window);

// The window's frame (caption and borders) around its client area: the
// real one once the window system reports it, else the best guess for a
// window with the same flags.
QMargins frameMargins(QWidget *window);

} // namespace windowframe
