// The shoe the table deals from: one Chinese set added at start-up, then a
// shuffle and eight deals per round. The game plugs in the piece library's
// shoe; tests script one.
#pragma once

#include <cstdint>

namespace paigow {

class PieceSource {
public:
    virtual ~PieceSource() = default;
    virtual void addChineseDominoes() = 0;
    virtual void shuffle() = 0;
    // Writes the next tile's two halves, in an order of the shoe's own. A
    // shoe that cannot deal leaves both places as they were.
    virtual void dealDomino(int16_t *first, int16_t *second) = 0;
};

} // namespace paigow
