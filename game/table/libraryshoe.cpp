#include "libraryshoe.h"

#include "piecelibrary/piecelibrary.h"

// The game never examines the library's statuses: a shoe that fails to deal
// leaves the places as they were.
void LibraryShoe::addChineseDominoes() { PieceLibrary::instance().addChineseDominoesToShoe(); }
void LibraryShoe::shuffle() { PieceLibrary::instance().shuffle(); }
void LibraryShoe::dealDomino(int16_t *first, int16_t *second) { PieceLibrary::instance().dealADomino(first, second); }

bool LibraryShoe::canSeed() const { return PieceLibrary::instance().canSeedShoe(); }

// The library's shuffle reorders the shoe as it stands, so a seed alone
// would deal differently after other deals: the set goes back in as it was
// first added, then the seed decides the shuffle.
void LibraryShoe::seed(uint64_t seed)
{
    PieceLibrary &library = PieceLibrary::instance();
    library.emptyShoe();
    library.addChineseDominoesToShoe();
    library.seedShoe(seed);
}
