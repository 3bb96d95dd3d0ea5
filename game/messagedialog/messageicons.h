// The four 32 x 32 pictures of the message box, drawn in code so that they
// look alike at every scale: stop, question, exclamation and information.
#pragma once

#include <QPixmap>

namespace messageicons {

constexpr int kIconSize = 32;

QPixmap critical();    // a red disc with a white cross
QPixmap question();    // a white speech balloon with a blue question mark
QPixmap exclamation(); // a yellow triangle with a black exclamation mark
QPixmap information(); // a white speech balloon with a blue letter i

} // namespace messageicons
