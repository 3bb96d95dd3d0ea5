// Runs the table of calls (calls.txt) through the C functions and through
// zantcard.hpp, checks that both give the same line for every call, and
// prints the transcript, which the Python module's run must match.
//
//   zantcard_layers_program calls.txt
#include "zantcard.hpp"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Side of both square pictures in pixels. Each layer keeps 300 x 300 = 90000 words, and the two
// must be the same size for their fingerprints to agree.
constexpr int kSide = 300;

// FNV-1a over the surface's words: equal pictures give equal lines.
std::uint64_t Fingerprint(const std::vector<std::uint32_t> &pixels)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint32_t word : pixels)
        for (int shift = 0; shift < 32; shift += 8) {
            // Bytes are taken from the low end by shifting, not by reading memory, so the result
            // does not depend on the machine's byte order: 0xFF0B6623 goes in as 23, 66, 0B, FF.
            hash ^= (word >> shift) & 0xFFu;
            hash *= 1099511628211ull;
        }
    return hash;
}

// One line of the table, split up but not yet checked. Numbers and words go into separate lists,
// each in the order written, so a verb finds its arguments by position within their own list:
// "add_card 0 5 Five 2 Hearts" gives numbers 0, 5, 2 and words Five, Hearts.
struct Call {
    std::string verb;
    std::vector<long long> numbers;
    std::vector<std::string> words;
    bool clipped = false, premultiplied = false;
    // Left, top, width and height; stays all zero when the line has no clip.
    std::int32_t clip[4] = {};
};

Call Parse(const std::string &line)
{
    std::istringstream in(line);
    Call call;
    in >> call.verb;
    std::string token;
    while (in >> token) {
        // The four numbers after "clip" are read here, so they never land in numbers, where they
        // would shift the arguments that drawing verbs count from the end. If one of them cannot
        // be read the stream fails, which also ends the token loop.
        if (token == "clip") {
            call.clipped = true;
            for (std::int32_t &c : call.clip)
                in >> c;
        } else if (token == "premultiplied") {
            call.premultiplied = true;
        } else if (token.find_first_not_of("-0123456789") == std::string::npos) {
            // Kept at 64 bits because a seed needs more than the 16 or 32 bits the other arguments
            // are cut to. A name made only of digits would land here too, not among the words.
            call.numbers.push_back(std::stoll(token));
        } else {
            call.words.push_back(token);
        }
    }
    return call;
}

// Both layers build their results here, so a difference between two lines is never one of layout.
// Line(0, "3 4") gives "0 3 4", and an empty rest gives the status alone, with no trailing space.
std::string Line(int status, const std::string &rest = {})
{
    return std::to_string(status) + (rest.empty() ? "" : " " + rest);
}

// Through the C functions.
class CLayer
{
public:
    CLayer()
        : m_shoe(ZANT_CreateShoe())
        , m_pixels(kSide * kSide, 0xFF0B6623u)
    {
    }
    ~CLayer() { ZANT_DestroyShoe(m_shoe); }

    // Carries out one call and returns its line. Shoe verbs return early; whatever is left is
    // taken as a drawing. The shoe, the last deck, the last piece dealt and the picture all carry
    // over between calls, so the order of the table matters.
    std::string Run(const Call &c)
    {
        // Cuts to 16 bits without a check, just as the C++ layer does, so an oversized number
        // reaches both as the same value: 70000 becomes 4464.
        const auto n = [&](std::size_t i) { return static_cast<std::int16_t>(c.numbers[i]); };
        // A negative seed wraps to the top of the unsigned range: -1 seeds with
        // 18446744073709551615.
        if (c.verb == "seed")
            return Line(ZANT_ShoeSeed(m_shoe, static_cast<std::uint64_t>(c.numbers[0])));
        if (c.verb == "add_standard_deck")
            return Line(ZANT_ShoeAddStandardDeck(m_shoe, n(0)));
        if (c.verb == "add_standard_dominoes")
            return Line(ZANT_ShoeAddStandardDominoes(m_shoe, n(0)));
        if (c.verb == "add_chinese_dominoes")
            return Line(ZANT_ShoeAddChineseDominoes(m_shoe));
        if (c.verb == "add_deck")
            return Line(ZANT_ShoeAddDeck(m_shoe, &m_deck));
        // The first number is an offset from the deck last added, so the table need not know real
        // handles: 0 means that deck. Here each name follows its own number, while the C++ call
        // takes both numbers first and then both names.
        if (c.verb == "add_card")
            return Line(ZANT_ShoeAddCard(m_shoe, m_deck + static_cast<ZANT_DeckHandle>(c.numbers[0]), n(1),
                                         c.words[0].c_str(), n(2), c.words[1].c_str()));
        if (c.verb == "shuffle")
            return Line(ZANT_ShoeShuffle(m_shoe));
        if (c.verb == "empty")
            return Line(ZANT_ShoeEmpty(m_shoe));
        if (c.verb == "count")
            return Line(0,
                        std::to_string(ZANT_ShoeTotalDecks(m_shoe)) + " "
                            + std::to_string(ZANT_ShoeTotalCards(m_shoe)) + " "
                            + std::to_string(ZANT_ShoeCardsDealt(m_shoe)) + " "
                            + std::to_string(ZANT_ShoeCardsRemaining(m_shoe)));
        if (c.verb == "deal") {
            std::int16_t kind = 0, first = 0, second = 0;
            char firstName[256] = "", secondName[256] = "";
            const std::int16_t status = ZANT_ShoeDealAPiece(
                m_shoe, &kind, &first, firstName, sizeof firstName, &second, secondName, sizeof secondName);
            // A failed deal returns before m_dealt is set, so a later "dealt" still draws the
            // piece of the last deal that succeeded.
            if (status != ZANT_StatusOk)
                return Line(status);
            m_dealt = {kind, first, second};
            return Line(status,
                        std::to_string(kind) + " " + std::to_string(first) + " " + std::to_string(second)
                            + " " + firstName + " " + secondName);
        }
        // The stride is in bytes: 300 pixels of 4 bytes make rows of 1200 with no padding.
        const ZANT_Surface surface{m_pixels.data(), kSide, kSide, kSide * 4};
        // The clip is filled in on every call, but without the clipped flag its numbers are only
        // zeros left from Parse.
        ZANT_DrawOptions options{0, c.clip[0], c.clip[1], c.clip[2], c.clip[3]};
        options.flags = (c.clipped ? std::uint32_t{ZANT_DrawClipped} : 0u)
            | (c.premultiplied ? std::uint32_t{ZANT_DrawPremultiplied} : 0u);
        // Position, orientation and width are the last four numbers, counted from the end because
        // the number of piece arguments before them varies: "card 1 2 10 20 0 71" has k = 6, so x
        // is numbers[2] = 10 and width is numbers[5] = 71. A drawing line needs at least four
        // numbers, or k - 4 wraps round.
        const std::size_t k = c.numbers.size();
        const auto x = static_cast<std::int32_t>(c.numbers[k - 4]),
                   y = static_cast<std::int32_t>(c.numbers[k - 3]);
        const std::int16_t o = n(k - 2);
        const auto width = static_cast<std::int32_t>(c.numbers[k - 1]);
        // Stands for a verb that no branch below knows: the line then shows this status and the
        // unchanged picture.
        std::int16_t status = ZANT_StatusBadArgument;
        if (c.verb == "dealt") {
            // The last piece dealt, by the drawing named: the kind the deal
            // gave must be that drawing's, or nothing is drawn.
            const std::int16_t wanted = c.words[0] == "card" ? ZANT_PieceCard
                : c.words[0] == "domino"                     ? ZANT_PieceDomino
                                                             : ZANT_PieceChineseDomino;
            // The C drawing functions take bare numbers and cannot tell what kind of piece they
            // came from, so the kind is compared here.
            if (m_dealt.kind != wanted)
                status = ZANT_StatusBadArgument;
            else if (wanted == ZANT_PieceCard)
                status
                    = ZANT_DrawCardSized(m_dealt.first, m_dealt.second, &surface, x, y, o, width, &options);
            else if (wanted == ZANT_PieceDomino)
                status
                    = ZANT_DrawDominoSized(m_dealt.first, m_dealt.second, &surface, x, y, o, width, &options);
            else
                status = ZANT_DrawChineseDominoSized(m_dealt.first, m_dealt.second, &surface, x, y, o, width,
                                                     &options);
        } else if (c.verb == "card")
            status = ZANT_DrawCardSized(n(0), n(1), &surface, x, y, o, width, &options);
        else if (c.verb == "backing")
            status = ZANT_DrawCardBackingSized(n(0), &surface, x, y, o, width, &options);
        else if (c.verb == "domino")
            status = ZANT_DrawDominoSized(n(0), n(1), &surface, x, y, o, width, &options);
        else if (c.verb == "chinese")
            status = ZANT_DrawChineseDominoSized(n(0), n(1), &surface, x, y, o, width, &options);
        else if (c.verb == "domino_backing")
            status = ZANT_DrawDominoBackingSized(&surface, x, y, o, width, &options);
        char hash[32];
        // Hashed after refused drawings as well, so one that wrote pixels before refusing would
        // show. The picture is never wiped, so each hash depends on every drawing before it.
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fingerprint(m_pixels)));
        return Line(status, hash);
    }

private:
    struct Dealt {
        std::int16_t kind = 0, first = 0, second = 0;
    };

    // Owned by this object: made in the constructor, released in the destructor.
    ZANT_Shoe *m_shoe;
    ZANT_DeckHandle m_deck = 0;
    Dealt m_dealt;
    std::vector<std::uint32_t> m_pixels;
};

// Through zantcard.hpp.
class CppLayer
{
public:
    CppLayer()
        : m_pixels(kSide * kSide, 0xFF0B6623u)
        , m_surface(m_pixels, kSide, kSide)
    {
    }

    std::string Run(const Call &c)
    {
        const auto n = [&](std::size_t i) { return static_cast<std::int16_t>(c.numbers[i]); };
        // The error code's number is printed as the status, so the lines agree only while the
        // wrapper's codes keep the C values.
        const auto line
            = [](std::error_code e, const std::string &rest = {}) { return Line(e.value(), rest); };
        if (c.verb == "seed")
            return line(m_shoe.seed(static_cast<std::uint64_t>(c.numbers[0])));
        if (c.verb == "add_standard_deck")
            return line(m_shoe.addStandardDeck(n(0)));
        if (c.verb == "add_standard_dominoes")
            return line(m_shoe.addStandardDominoes(n(0)));
        if (c.verb == "add_chinese_dominoes")
            return line(m_shoe.addChineseDominoes());
        if (c.verb == "add_deck") {
            const auto deck = m_shoe.addDeck();
            // The handle is replaced only on success, so after a failure later cards still go by
            // the previous deck.
            if (deck)
                m_deck = *deck;
            return line(deck.error());
        }
        if (c.verb == "add_card")
            return line(m_shoe.addCard(m_deck + static_cast<ZANT_DeckHandle>(c.numbers[0]), n(1), n(2),
                                       c.words[0].c_str(), c.words[1].c_str()));
        if (c.verb == "shuffle")
            return line(m_shoe.shuffle());
        if (c.verb == "empty")
            return line(m_shoe.empty());
        if (c.verb == "count")
            return Line(0,
                        std::to_string(m_shoe.totalDecks()) + " " + std::to_string(m_shoe.totalCards()) + " "
                            + std::to_string(m_shoe.cardsDealt()) + " "
                            + std::to_string(m_shoe.cardsRemaining()));
        if (c.verb == "deal") {
            const auto piece = m_shoe.deal();
            if (!piece)
                return line(piece.error());
            m_dealt = *piece;
            return Line(0,
                        std::to_string(static_cast<int>(piece->kind)) + " " + std::to_string(piece->first)
                            + " " + std::to_string(piece->second) + " " + piece->firstName + " "
                            + piece->secondName);
        }
        zant::DrawOptions options;
        // Set only when the line asks for it, to match the flag in the C layer.
        if (c.clipped)
            options.clip(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
        options.premultiplied(c.premultiplied);
        const std::size_t k = c.numbers.size();
        const auto x = static_cast<std::int32_t>(c.numbers[k - 4]),
                   y = static_cast<std::int32_t>(c.numbers[k - 3]);
        // The cast checks nothing, so a number that is no orientation still reaches the wrapper
        // and its answer is compared with the C one.
        const auto o = static_cast<zant::Orientation>(n(k - 2));
        const auto width = static_cast<std::int32_t>(c.numbers[k - 1]);
        std::error_code status = zant::Status::BadArgument;
        // The whole piece is passed, kind included, and nothing is compared here: the lines agree
        // only if the wrapper itself refuses a wrong kind with the status the C layer sets by
        // hand.
        if (c.verb == "dealt" && c.words[0] == "card")
            status = m_surface.drawCardSized(m_dealt, x, y, o, width, options);
        else if (c.verb == "dealt" && c.words[0] == "domino")
            status = m_surface.drawDominoSized(m_dealt, x, y, o, width, options);
        else if (c.verb == "dealt")
            status = m_surface.drawChineseDominoSized(m_dealt, x, y, o, width, options);
        else if (c.verb == "card")
            status = m_surface.drawCardSized(n(0), n(1), x, y, o, width, options);
        else if (c.verb == "backing")
            status = m_surface.drawCardBackingSized(n(0), x, y, o, width, options);
        else if (c.verb == "domino")
            status = m_surface.drawDominoSized(n(0), n(1), x, y, o, width, options);
        else if (c.verb == "chinese")
            status = m_surface.drawChineseDominoSized(n(0), n(1), x, y, o, width, options);
        else if (c.verb == "domino_backing")
            status = m_surface.drawDominoBackingSized(x, y, o, width, options);
        char hash[32];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fingerprint(m_pixels)));
        return line(status, hash);
    }

private:
    zant::Shoe m_shoe;
    ZANT_DeckHandle m_deck = 0;
    zant::Piece m_dealt;
    std::vector<std::uint32_t> m_pixels;
    // Must stay declared after m_pixels: members are built in order of declaration, and this one
    // is built on the vector. Drawings through it have to show up in m_pixels, which is what gets
    // hashed.
    zant::Surface m_surface;
};

} // namespace

// Exit status is 0 when every line agreed, 1 when any differed, and 2 when the run could not
// start.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s calls.txt\n", argv[0]);
        return 2;
    }
    std::ifstream table(argv[1]);
    if (!table) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    CLayer viaC;
    CppLayer viaCpp;
    std::string text;
    int number = 0, differ = 0;
    while (std::getline(table, text)) {
        // Counted before the skip below, so the number in a message is the line's place in the
        // file, comments and blank lines included.
        ++number;
        if (text.empty() || text[0] == '#')
            continue;
        const Call call = Parse(text);
        // Each layer has its own shoe and picture, so neither run affects the other. Both run
        // every call even after a difference, since later lines build on the state left behind.
        const std::string c = viaC.Run(call), cpp = viaCpp.Run(call);
        if (c != cpp) {
            std::fprintf(stderr, "line %d (%s): C gives \"%s\", C++ \"%s\"\n", number, text.c_str(),
                         c.c_str(), cpp.c_str());
            ++differ;
        }
        // The C line is the one printed, even where the two differ. Differences go to stderr,
        // which keeps the transcript on stdout to one line per call.
        std::cout << text << " => " << c << "\n";
    }
    return differ == 0 ? 0 : 1;
}
