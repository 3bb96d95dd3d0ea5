#include "libraryshoe.h"

#include "baszantcard.h"

// The game never examines the library's statuses: a shoe that fails to deal
// leaves the places as they were.
void LibraryShoe::addChineseDominoes() { basZANTCard::AddChineseDominoesToShoe(); }
void LibraryShoe::shuffle() { basZANTCard::Shuffle(); }
void LibraryShoe::dealDomino(int16_t *first, int16_t *second) { basZANTCard::DealADomino(first, second); }
