#include "libraryshoe.h"

#include "piecelibrary/piecelibrary.h"

// The game never examines the library's statuses: a shoe that fails to deal
// leaves the places as they were.
void LibraryShoe::addChineseDominoes() { PieceLibrary::instance().addChineseDominoesToShoe(); }
void LibraryShoe::shuffle() { PieceLibrary::instance().shuffle(); }
void LibraryShoe::dealDomino(int16_t *first, int16_t *second) { PieceLibrary::instance().dealADomino(first, second); }
