// The four 32 x 32 pictures of the message box, drawn in code so that they
// look alike at every scale: stop, question, exclamation and information.
#pragma once

#include <QPixmap>

namespace messageicons {

constexpr int kIconSize = 32;

// Each picture is drawn at `ratio` device pixels per window pixel (0: the
// application's largest screen ratio) and carries that ratio, so it measures
// kIconSize window pixels and is drawn, not magnified, at the ratio.
QPixmap critical(qreal ratio = 0);    // a red disc with a white cross
QPixmap question(qreal ratio = 0);    // a white speech balloon with a blue question mark
QPixmap exclamation(qreal ratio = 0); // a yellow triangle with a black exclamation mark
QPixmap information(qreal ratio = 0); // a white speech balloon with a blue letter i

} // namespace messageicons
