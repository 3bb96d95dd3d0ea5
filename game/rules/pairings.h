// Which of a side's three pairings play alike.
//
// Two tiles of one kind (two 6/6, two 2/2; the two nines 4/5 and 3/6 are
// different tiles) make two of the three pairings put the same tiles
// together: 6/6 6/6 1/3 2/2 pairs a 6/6 with 1/3 and the other 6/6 with 2/2
// under one pairing, and the other way round under another. Such pairings
// play alike when Done leaves the same two hands where the dealer reads
// them: the same hand low and the same hand high, or two hands the dealer
// cannot tell apart (equal hand rank and equal best tile) in either place.
// Since Done puts the stronger hand high, the better best tile deciding
// between equal ranks, the same two hands always play alike.
#pragma once

#include "tile.h"

#include <array>
#include <cstdint>

namespace paigow {

// Whether two arrangements of the same four tiles play alike.
bool PlayAlike(const SideTiles &a, const SideTiles &b);

// For each pairing k of tiles in the order dealt, the first pairing that
// plays alike with it: k itself unless an earlier one does.
std::array<int16_t, kArrangements> FirstAlikePairings(const SideTiles &dealt);

// The pairing Arrange steps to from `arrangement`: the next one, skipping a
// pairing that plays alike with the tiles as they stand.
int16_t NextDifferentPairing(int16_t arrangement, const SideTiles &tiles);

} // namespace paigow
