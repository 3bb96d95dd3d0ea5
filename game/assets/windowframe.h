// Where a top-level window stands: the screen it is meant for, the frame
// the window system draws around its client area, and the game's ways of
// placing a window (centred on its screen, beside another window, where it
// was left), each written here once.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace windowframe {

// The geometry of the screen a window is meant for: its own, else the
// primary one.
QRect screenGeometry(const QWidget *window);

// How wide a window must be for the window system not to cut its title
// short: title bars set the title in bold beside the window's icon and its
// minimise, maximise and close buttons (shown by some window managers even
// to a window that asks only for some).
int titleBarWidth(const QWidget *window);

// The window's frame (caption and borders) around its client area: the
// real one once the window system reports it, else the best guess for a
// window with the same flags.
QMargins frameMargins(QWidget *window);

// The largest size the window (its frame left out) may take on its screen:
// the screen's area free of panels, less the frame.
QSize largestSize(QWidget *window);

// Moves the window so that its frame is centred on its screen. The client
// area is placed, so the result does not depend on whether the window
// system has told the frame yet (the guess stands in until it has).
void centreOnScreen(QWidget *window);

// Moves the window so that its frame is centred over the frame of
// `owner`'s window, kept inside that screen's available area; centred on
// its screen when there is no owner or the owner is not shown.
void centreOver(QWidget *window, const QWidget *owner);

// Centres the dialog over its parent's window (see centreOver) each time it
// opens, before it appears: Qt's own placing guesses the frame and lands
// some pixels off, and on the screen's centre when there is no frame.
void openCentredOverParent(QWidget *dialog);

// Moves the window beside `neighbour`: to the right of its frame, or to the
// left when only there it fits the screen, top edges level, kept inside
// the screen's available area.
void placeBeside(QWidget *window, const QWidget *neighbour);
// Where placeBeside() puts the top left corner of a frame of size `outer`,
// beside a neighbour with that frame around that window, within `area`. A
// neighbour's frame that does not hold its window counts as the window.
QPoint besideFrame(QRect neighbourFrame, const QRect &neighbourInside, QSize outer, const QRect &area);

// Moves the window's frame to `frameTopLeft` when the title bar would be on
// a screen there, and says whether it did.
bool placeAt(QWidget *window, const QPoint &frameTopLeft);

// Calls `changed` whenever the window comes to another screen or its
// screen's device pixel ratio changes, for windows whose pictures are drawn
// at the ratio. Follows the window for as long as it lives.
void followScreen(QWidget *window, std::function<void()> changed);

} // namespace windowframe
