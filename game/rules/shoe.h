// The shoe the table deals from: one Chinese set added at start-up, then a
// shuffle and eight deals per round. The game plugs in the piece library's
// shoe; tests script one.
#pragma once

#include <cstdint>

namespace paigow {

class PieceSource
{
public:
    virtual ~PieceSource() = default;
    virtual void addChineseDominoes() = 0;
    virtual void shuffle() = 0;
    // Writes the next tile's two halves, in an order of the shoe's own. A
    // shoe that cannot deal leaves both places as they were.
    virtual void dealDomino(int16_t *first, int16_t *second) = 0;

    // Numbered deals. A shoe that can follow a seed starts over from one:
    // the set back in the order it was added, and the next shuffle and deals
    // following from the seed alone, so that one seed deals the same tiles
    // whatever was dealt before it and in every run of the program. A shoe
    // that cannot (the default) deals at random and its deals have no number.
    virtual bool canSeed() const { return false; }
    virtual void seed(uint64_t /*seed*/) { }
};

} // namespace paigow
