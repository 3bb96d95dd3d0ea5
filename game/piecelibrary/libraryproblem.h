// What the player reads when the game cannot start for want of its piece
// library: why, in the game's language, with the loader's own words (which
// are the system's, often English) after it in parentheses.
#pragma once

#include "piecelibrary.h"

#include <QString>

namespace libraryproblem {

// The whole text of the start-up error box for `failure`.
QString startText(const PieceLibrary::Failure &failure);

} // namespace libraryproblem
