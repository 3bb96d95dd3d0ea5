#include "libraryshoe.h"

#include "piecelibrary/piecelibrary.h"

// The game never examines the library's statuses: a shoe that fails to deal
// leaves the places as they were.
void LibraryShoe::addChineseDominoes()
{
    PieceLibrary::instance().addChineseDominoesToShoe();
}
void LibraryShoe::shuffle()
{
    PieceLibrary::instance().shuffle();
}
void LibraryShoe::dealDomino(int16_t *first, int16_t *second)
{
    PieceLibrary::instance().dealADomino(first, second);
}

bool LibraryShoe::canSeed() const
{
    return PieceLibrary::instance().canSeedShoe();
}

// A seed puts the set back in the order it was built before it decides the
// shuffle, so one number deals the same tiles whatever rounds came before.
void LibraryShoe::seed(uint64_t seed)
{
    PieceLibrary::instance().seedShoe(seed);
}
