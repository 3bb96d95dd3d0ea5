// LibraryShoe: the table's shoe, kept by the ZANTCard piece library and
// reached through PieceLibrary (bound on the first call).
#pragma once

#include "rules/shoe.h"

class LibraryShoe final : public paigow::PieceSource
{
public:
    void addChineseDominoes() override;
    void shuffle() override;
    void dealDomino(int16_t *first, int16_t *second) override;
    // Numbered deals need ZANT_SeedShoe (2.1).
    bool canSeed() const override;
    void seed(uint64_t seed) override;
};
