/*
 * Builds a card face by stamping one-colour masks onto a blank image, then passing it through
 * framedCard for the outline. faceCard draws the corner index first, then the ace, court or pip
 * art that the rank selects, and facesSheet pastes the 52 results into a grid. Layout constants
 * are in card units and px() turns them into pixels, while mask sizes are already pixels. The
 * two-ended marks go through stampBothEnds, which relies on turnedX and turnedY for the mirrored
 * place.
 */
#include "faces.h"

#include "courts.h"
#include "frame.h"
#include "glyphs.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace cardgen {

namespace {

// Corner index column: centred on x = 9.5, clear of the outline and of the
// pips, rank from y = 5.
constexpr int kIndexColumn = 19; // twice the centre
constexpr int kIndexTop = 5;
constexpr int kIndexSuitWidth = 7;
constexpr int kIndexSuitHeight = 8;
constexpr int kIndexGap = 2;

// Pips: 11 x 12 boxes in three columns and five bands of rows, laid out so
// that each pip in the lower half is the half-turned image of one above.
constexpr int kPipWidth = 11;
constexpr int kPipHeight = 12;
constexpr int kColLeft = 16;
constexpr int kColMiddle = 30; // centred: 30 + 5 == 70 - (30 + 5)
// Mirror of the left column: that one covers x = 16 to 26, so this starts at 70 - 26 = 44 and ends
// at 54.
constexpr int kColRight = kCardWidth - 1 - (kColLeft + kPipWidth - 1);
constexpr int kRowTop = 8;
constexpr int kRowUpper = 31;
constexpr int kRowCentre = (kCardHeight - kPipHeight) / 2; // 42: centred
constexpr int kRowSeven = 25;                              // the seven's and eight's extra pip
constexpr int kRowTen = 19;                                // the ten's two middle pips

struct Pip {
    int x, y;
    // Such an entry counts as two pips. Centre-row pips leave it false, since 96 - 42 - 12 = 42
    // would put the turned copy back on the same row.
    bool bothEnds; // also drawn turned at the mirrored place
};

// Gives top-left corners in card units. A turned left pip lands in the right column, so the four
// corner pips need both an L and an R entry. Ranks without pips get an empty list.
std::vector<Pip> pipLayout(int rank)
{
    const int L = kColLeft, M = kColMiddle, R = kColRight;
    switch (rank) {
    case 2: return {{M, kRowTop, true}};
    case 3: return {{M, kRowTop, true}, {M, kRowCentre, false}};
    case 4: return {{L, kRowTop, true}, {R, kRowTop, true}};
    case 5: return {{L, kRowTop, true}, {R, kRowTop, true}, {M, kRowCentre, false}};
    case 6: return {{L, kRowTop, true}, {R, kRowTop, true}, {L, kRowCentre, false}, {R, kRowCentre, false}};
    // The extra pip is drawn at one end, giving 4 + 2 + 1 = 7; the eight sets the flag on the same
    // pip to gain one more.
    case 7:
        return {{L, kRowTop, true},
                {R, kRowTop, true},
                {L, kRowCentre, false},
                {R, kRowCentre, false},
                {M, kRowSeven, false}};
    case 8:
        return {{L, kRowTop, true},
                {R, kRowTop, true},
                {L, kRowCentre, false},
                {R, kRowCentre, false},
                {M, kRowSeven, true}};
    case 9:
        return {{L, kRowTop, true},
                {R, kRowTop, true},
                {L, kRowUpper, true},
                {R, kRowUpper, true},
                {M, kRowCentre, false}};
    case 10:
        return {{L, kRowTop, true},
                {R, kRowTop, true},
                {L, kRowUpper, true},
                {R, kRowUpper, true},
                {M, kRowTen, true}};
    default: return {};
    }
}

// Two glyph masks side by side, `gap` clear pixels apart, bottoms aligned:
// the ten's two digits are set this way so they never touch.
Mask besideEachOther(const Mask &a, const Mask &b, int gap)
{
    // The taller mask sets the height and the shorter one is shifted down by the difference:
    // heights 9 and 10 start the first at row 1.
    const int h = std::max(a.height(), b.height());
    Mask out(a.width() + gap + b.width(), h);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            out.at(x, h - a.height() + y) = a.at(x, y);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            out.at(a.width() + gap + x, h - b.height() + y) = b.at(x, y);
    return out;
}

QString rankText(int rank)
{
    switch (rank) {
    case kAce: return QStringLiteral("A");
    case kJack: return QStringLiteral("J");
    case kQueen: return QStringLiteral("Q");
    case kKing: return QStringLiteral("K");
    default: return QString::number(rank);
    }
}

void drawPips(Image &card, int rank, Suit suit)
{
    const Mask pip = suitMask(suit, kPipWidth, kPipHeight);
    const Rgb ink = suitInk(suit);
    for (const Pip &p : pipLayout(rank)) {
        if (p.bothEnds)
            stampBothEnds(card, pip, px(p.x), px(p.y), ink);
        else
            stamp(card, pip, px(p.x), px(p.y), ink);
    }
}

void drawAce(Image &card, Suit suit)
{
    if (suit == Suit::Spades) {
        drawOrnateSpade(card);
        return;
    }
    // With w = 25 the sign starts at x = (71 - 25) / 2 = 23 and leaves 23 columns on either side.
    // Both heights are even, like the card's 96, so the vertical centring is exact too.
    const int w = 25, h = suit == Suit::Diamonds ? 30 : 28;
    const Mask sign = suitMask(suit, w, h);
    stamp(card, sign, px((kCardWidth - w) / 2), px((kCardHeight - h) / 2), suitInk(suit));
}

} // namespace

FaceFonts::FaceFonts()
    : rank(loadFont(QStringLiteral("liberation/LiberationSans-Bold.ttf"), 13))
    , narrow(loadFont(QStringLiteral("liberation/LiberationSansNarrow-Bold.ttf"), 12))
{
}

// Takes pixels, not card units. The width is subtracted because the box's far edge becomes its
// near one: at scale 1, x = 16 and w = 11 give 71 - 16 - 11 = 44.
int turnedX(int x, int w)
{
    return px(kCardWidth) - x - w;
}
int turnedY(int y, int h)
{
    return px(kCardHeight) - y - h;
}

void stampBothEnds(Image &card, const Mask &mask, int x, int y, Rgb colour)
{
    stamp(card, mask, x, y, colour);
    stamp(card, mask.turned(), turnedX(x, mask.width()), turnedY(y, mask.height()), colour);
}

void drawIndex(Image &card, const Mask &rank, Suit suit, Rgb ink)
{
    // Adding artScale() before halving rounds to the nearest place at scale 1: a width of 9 starts
    // at 11 / 2 = 5 and is centred on 9.5, while an even width of 8 starts at 6, half a pixel to
    // the right.
    stampBothEnds(card, rank, (px(kIndexColumn) - rank.width() + artScale()) / 2, px(kIndexTop), ink);
    const Mask sign = suitMask(suit, kIndexSuitWidth, kIndexSuitHeight);
    // The rank's height is added outside px() because it is already in pixels; scaling it again
    // would push the sign down at larger scales.
    stampBothEnds(card, sign, px((kIndexColumn - kIndexSuitWidth + 1) / 2),
                  px(kIndexTop + kIndexGap) + rank.height(), ink);
}

Image faceCard(int rank, Suit suit, const FaceFonts &fonts)
{
    // Rejected before anything is drawn, as a rank below the ace would otherwise fall through to
    // drawPips and yield a card with no pips.
    if (rank < kAce || rank > kKing)
        throw std::invalid_argument("no such rank");
    Image card(px(kCardWidth), px(kCardHeight));
    const Rgb ink = suitInk(suit);
    const Mask index = rank == 10 ? besideEachOther(textMask(fonts.narrow, QStringLiteral("1")),
                                                    textMask(fonts.narrow, QStringLiteral("0")), px(1))
                                  : textMask(fonts.rank, rankText(rank));
    drawIndex(card, index, suit, ink);
    if (rank == kAce)
        drawAce(card, suit);
    else if (rank >= kJack)
        drawCourt(card, rank, suit);
    else
        drawPips(card, rank, suit);
    // Framing comes last because it blends the finished art with the outline and overwrites the
    // border and corner pixels. It throws unless the image has exactly the size allocated above.
    return framedCard(card);
}

Image facesSheet(const FaceFonts &fonts)
{
    Image sheet(px(13 * kCardWidth), px(4 * kCardHeight));
    // The order of kSuits decides the rows. Ranks start at 1, hence r - 1: a queen goes to column
    // 11, at x = 781 in card units.
    for (int s = 0; s < 4; ++s)
        for (int r = kAce; r <= kKing; ++r)
            sheet.paste(faceCard(r, kSuits[s], fonts), px((r - 1) * kCardWidth), px(s * kCardHeight));
    return sheet;
}

} // namespace cardgen
