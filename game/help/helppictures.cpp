#include "helppictures.h"

#include "assets/assets.h"
#include "piecelibrary/piecelibrary.h"
#include "rules/tile_catalogue.h"
#include "words/gamewords.h"

#include <QCoreApplication>

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include <zantcard.h>

namespace helppictures {
namespace {

constexpr QSize kSizes[kPictureCount] = {{480, 285}, {480, 285}, {480, 400}, {545, 400}};

constexpr int kTileGap = 4;     // between the two tiles of a pair
constexpr int kPairSlot = 120;  // from one pair to the next
constexpr int kSingleSlot = 55; // from one single tile to the next
// When a translation's captions of the single tiles (a name beside the rank)
// are too wide for the classic slot, the tiles stand seven to a row in
// wider slots: 7 * 82 - (82 - 50) = 542 of the picture's 545 pixels.
constexpr int kWideSingleSlot = 82;
constexpr int kCaptionGap = 3;
constexpr int kCaptionHeight = 17;
constexpr int kCaptionSpacing = 8; // kept clear between neighbouring captions
constexpr int kRowHeight = ZANT_DOMINO_HEIGHT + kCaptionGap + kCaptionHeight;

// How many groups each row of each picture holds. The first three pictures
// take the named hands in order, the last the single tiles in order.
const QList<QList<int>> kRowSizes = {{4, 4}, {4, 4}, {4, 3, 3}, {10, 10, 1}};
const QList<int> kWideSingleRows = {7, 7, 7};
constexpr int kSinglesPage = 3;

// The caption of each single tile, in the order of the set: its tile rank,
// to which a translation may add the tile's name.
constexpr struct {
    const char *source;
    const char *comment;
} kSingleCaptions[paigow::kTileKinds] = {
    QT_TRANSLATE_NOOP3("HelpPictures", "1", "caption of the single tile 6/6 (Teen), tile rank 1"),
    QT_TRANSLATE_NOOP3("HelpPictures", "2", "caption of the single tile 1/1 (Day), tile rank 2"),
    QT_TRANSLATE_NOOP3("HelpPictures", "3", "caption of the single tile 4/4 (Yun), tile rank 3"),
    QT_TRANSLATE_NOOP3("HelpPictures", "4", "caption of the single tile 1/3 (Gor), tile rank 4"),
    QT_TRANSLATE_NOOP3("HelpPictures", "5", "caption of the single tile 5/5 (Mooy), tile rank 5"),
    QT_TRANSLATE_NOOP3("HelpPictures", "6", "caption of the single tile 3/3 (Chong), tile rank 6"),
    QT_TRANSLATE_NOOP3("HelpPictures", "7", "caption of the single tile 2/2 (Bon), tile rank 7"),
    QT_TRANSLATE_NOOP3("HelpPictures", "8", "caption of the single tile 5/6 (Foo), tile rank 8"),
    QT_TRANSLATE_NOOP3("HelpPictures", "9", "caption of the single tile 4/6 (Ping), tile rank 9"),
    QT_TRANSLATE_NOOP3("HelpPictures", "10", "caption of the single tile 1/6 (Tit), tile rank 10"),
    QT_TRANSLATE_NOOP3("HelpPictures", "11", "caption of the single tile 1/5 (Look), tile rank 11"),
    QT_TRANSLATE_NOOP3("HelpPictures", "12", "caption of the single tile 4/5 (a nine), tile rank 12"),
    QT_TRANSLATE_NOOP3("HelpPictures", "12", "caption of the single tile 3/6 (a nine), tile rank 12"),
    QT_TRANSLATE_NOOP3("HelpPictures", "13", "caption of the single tile 3/5 (an eight), tile rank 13"),
    QT_TRANSLATE_NOOP3("HelpPictures", "13", "caption of the single tile 2/6 (an eight), tile rank 13"),
    QT_TRANSLATE_NOOP3("HelpPictures", "14", "caption of the single tile 3/4 (a seven), tile rank 14"),
    QT_TRANSLATE_NOOP3("HelpPictures", "14", "caption of the single tile 2/5 (a seven), tile rank 14"),
    QT_TRANSLATE_NOOP3("HelpPictures", "15", "caption of the single tile 2/4 (Gee Joon), tile rank 15"),
    QT_TRANSLATE_NOOP3("HelpPictures", "16", "caption of the single tile 1/4 (a five), tile rank 16"),
    QT_TRANSLATE_NOOP3("HelpPictures", "16", "caption of the single tile 2/3 (a five), tile rank 16"),
    QT_TRANSLATE_NOOP3("HelpPictures", "17", "caption of the single tile 1/2 (Gee Joon), tile rank 17"),
};

Group pair(const paigow::NamedHand &hand)
{
    return {{hand.first, hand.second},
            //: caption of a named hand in the help pictures: %1 its name, %2 its rank ("Teen - 2")
            QCoreApplication::translate("HelpPictures", "%1 - %2")
                .arg(GameWords::namedHandWord(hand.rank))
                .arg(hand.rank),
            hand.rank};
}

Group single(const paigow::TileKind &kind, int index)
{
    return {{kind.tile},
            QCoreApplication::translate("HelpPictures", kSingleCaptions[index].source,
                                        kSingleCaptions[index].comment),
            kind.rank};
}

QList<Group> groupsOf(int page)
{
    QList<Group> groups;
    if (page == kSinglesPage) {
        int index = 0;
        for (const paigow::TileKind &kind : paigow::ChineseSet())
            groups.append(single(kind, index++));
        return groups;
    }
    // The named hands shown before this picture.
    qsizetype skip = 0;
    for (int p = 0; p < page; ++p)
        for (int size : kRowSizes[p])
            skip += size;
    for (const paigow::NamedHand &hand : paigow::NamedHands())
        groups.append(pair(hand));
    return groups.mid(skip);
}

// Whether every single tile's caption fits the classic slot, its
// neighbours kept clear.
bool singlesFitClassicSlots()
{
    const QFontMetricsF metrics(captionFont());
    for (const Group &group : groupsOf(kSinglesPage)) {
        if (metrics.horizontalAdvance(group.caption) > kSingleSlot - kCaptionSpacing)
            return false;
    }
    return true;
}

QList<int> rowSizesOf(int page)
{
    if (page == kSinglesPage && !singlesFitClassicSlots())
        return kWideSingleRows;
    return kRowSizes[page];
}

int slotOf(int page)
{
    if (page != kSinglesPage)
        return kPairSlot;
    return singlesFitClassicSlots() ? kSingleSlot : kWideSingleSlot;
}

int groupWidth(const Group &group)
{
    const int n = static_cast<int>(group.tiles.size());
    return n * ZANT_DOMINO_WIDTH + (n - 1) * kTileGap;
}

void drawCaption(QPainter &p, const QRect &box, const QString &text)
{
    // A caption wider than its slot (a tile's name beside its rank, in a
    // translation) is set smaller rather than run into its neighbours.
    const QFont normal = p.font();
    QFont font = normal;
    constexpr qreal kSmallestPoints = 6;
    while (QFontMetricsF(font).horizontalAdvance(text) > box.width() - kCaptionSpacing
           && font.pointSizeF() > kSmallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    p.setFont(font);
    // White on the felt, lifted by a soft dark shadow.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(box.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop, text);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
    p.setFont(normal);
}

} // namespace

QFont captionFont()
{
    return gameFont(QStringLiteral("Arial"), 9, true);
}

int captionWidth(int page)
{
    return page >= 0 && page < kPictureCount ? slotOf(page) - kCaptionSpacing : 0;
}

QSize pictureSize(int page)
{
    return page >= 0 && page < kPictureCount ? kSizes[page] : QSize();
}

QList<QList<Group>> rowsOf(int page)
{
    if (page < 0 || page >= kPictureCount)
        return {};
    const QList<Group> groups = groupsOf(page);
    QList<QList<Group>> rows;
    qsizetype next = 0;
    for (int size : rowSizesOf(page)) {
        rows.append(groups.mid(next, size));
        next += size;
    }
    return rows;
}

QImage render(int page, const QImage &felt, qreal scale)
{
    scale = std::max(scale, 1.0);
    const QSize size = pictureSize(page);
    const auto scaled = [scale](qreal classic) { return static_cast<int>(std::nearbyint(classic * scale)); };
    const QSize pixels(scaled(size.width()), scaled(size.height()));
    const bool onFelt = felt.size() == pixels;
    QImage picture
        = onFelt ? felt.convertToFormat(QImage::Format_RGB32) : QImage(pixels, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.detach();
    picture.setDevicePixelRatio(1);
    if (!onFelt)
        picture.fill(QColor(18, 86, 40));

    // Past the largest art the library has, the tiles are drawn at it over
    // the felt made as small, and the whole magnified; the captions are set
    // afterwards at the picture's own resolution, sharp at any size.
    PieceLibrary &library = PieceLibrary::instance();
    const int largest = library.largestScale();
    const qreal tileScale = std::min(scale, qreal(largest));
    QImage tiles = tileScale == scale
        ? picture
        : picture
              .scaled(QSize(static_cast<int>(std::nearbyint(size.width() * tileScale)),
                            static_cast<int>(std::nearbyint(size.height() * tileScale))),
                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .convertToFormat(QImage::Format_RGB32);
    const auto atTileScale
        = [tileScale](qreal classic) { return static_cast<int>(std::nearbyint(classic * tileScale)); };
    // A whole scale draws the library's own art pixel for pixel; between
    // them the library draws at the width asked for, and a library that
    // cannot draws the whole scale below.
    const bool whole = tileScale == std::floor(tileScale);
    const bool sized = !whole && library.canDrawSized();
    const int wholeScale = static_cast<int>(std::floor(tileScale));
    const int tileWidth = atTileScale(ZANT_DOMINO_WIDTH);

    const QList<QList<Group>> rows = rowsOf(page);
    const int slot = slotOf(page);
    const int rowCount = static_cast<int>(rows.size());
    const int rowGap = (size.height() - rowCount * kRowHeight) / (rowCount + 1);

    // The tiles first, straight into the picture's pixels; the library
    // blends their rounded corners with the felt already there. Places are
    // in classic pixels, each landing on the nearest pixel of the picture.
    ZANT_Surface surface{reinterpret_cast<uint32_t *>(tiles.bits()), tiles.width(), tiles.height(),
                         static_cast<int32_t>(tiles.bytesPerLine())};
    QList<QPair<QRect, QString>> captions;
    for (int r = 0; r < rowCount; ++r) {
        const QList<Group> &row = rows[r];
        const int count = static_cast<int>(row.size());
        const int rowWidth = count * slot - (slot - groupWidth(row.front()));
        const int left = (size.width() - rowWidth) / 2;
        const int top = rowGap + r * (kRowHeight + rowGap);
        for (int g = 0; g < count; ++g) {
            const Group &group = row[g];
            const int x = left + g * slot;
            for (int t = 0; t < group.tiles.size(); ++t) {
                const int tileX = atTileScale(x + t * (ZANT_DOMINO_WIDTH + kTileGap));
                const int tileY = atTileScale(top);
                const Tile tile = group.tiles[t];
                if (sized)
                    library.drawChineseDominoSized(tile.low, tile.high, &surface, tileX, tileY, ZANT_Upright,
                                                   tileWidth);
                else
                    library.drawChineseDominoAt(tile.low, tile.high, &surface, tileX, tileY, ZANT_Upright,
                                                wholeScale);
            }
            const int width = groupWidth(group);
            captions.append({QRect(x - (slot - width) / 2, top + ZANT_DOMINO_HEIGHT + kCaptionGap,
                                   width + (slot - width), kCaptionHeight),
                             group.caption});
        }
    }
    if (tileScale != scale)
        picture = tiles.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
    else
        picture = tiles;

    // The captions are placed in classic pixels: the painter magnifies them.
    picture.setDevicePixelRatio(scale);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(captionFont());
    for (const auto &[box, text] : captions)
        drawCaption(p, box, text);
    return picture;
}

} // namespace helppictures
