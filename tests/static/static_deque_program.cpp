// A program that links the static archive and uses the C++ layer's own
// zant::Piece and zant::Shoe beside it. Built at -O0 so that the standard
// library's deque members are emitted here as weak symbols: were the
// archive's internal classes to carry the same mangled names, the linker
// would keep one of the two copies for both layouts.
#include "zantcard.hpp"

#include <cstdio>
#include <deque>
#include <string>
#include <utility>
#include <vector>

int main()
{
    std::deque<zant::Piece> hand;
    // The same pieces, as text, kept where the deque's code cannot reach.
    std::vector<std::string> expected;
    for (int round = 0; round < 4; ++round) {
        zant::Shoe shoe;
        if (shoe.addStandardDeck(2) || shoe.addChineseDominoes() || shoe.seed(29 + round) || shoe.shuffle()) {
            std::fprintf(stderr, "could not fill the shoe\n");
            return 1;
        }
        while (auto dealt = shoe.deal()) {
            zant::Piece piece = std::move(dealt).value();
            expected.push_back(std::to_string(piece.first) + piece.firstName + "/"
                               + std::to_string(piece.second) + piece.secondName);
            hand.push_back(std::move(piece));
        }
        if (hand.size() != static_cast<std::size_t>(54 + 32) * (round + 1)) {
            std::fprintf(stderr, "dealt %zu pieces\n", hand.size());
            return 1;
        }
        // Pieces taken from the front and put back keep every name whole.
        for (int i = 0; i < 40; ++i) {
            zant::Piece piece = std::move(hand.front());
            hand.pop_front();
            hand.push_back(std::move(piece));
            expected.push_back(expected.front());
            expected.erase(expected.begin());
        }
    }
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const zant::Piece &piece = hand[i];
        const std::string seen = std::to_string(piece.first) + piece.firstName + "/"
            + std::to_string(piece.second) + piece.secondName;
        if (seen != expected[i]) {
            std::fprintf(stderr, "piece %zu is %s, dealt as %s\n", i, seen.c_str(), expected[i].c_str());
            return 1;
        }
    }
    std::printf("%zu pieces\n", hand.size());
    return 0;
}
