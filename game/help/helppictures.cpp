#include "helppictures.h"

#include "assets/assets.h"
#include "piecelibrary/piecelibrary.h"

#include <QPainter>

#include <zantcard.h>

namespace helppictures {
namespace {

constexpr QSize kSizes[kPictureCount] = {{480, 285}, {480, 285}, {480, 400}, {545, 400}};

constexpr int kTileGap = 4;     // between the two tiles of a pair
constexpr int kPairSlot = 120;  // from one pair to the next
constexpr int kSingleSlot = 55; // from one single tile to the next
constexpr int kCaptionGap = 3;
constexpr int kCaptionHeight = 17;
constexpr int kRowHeight = ZANT_DOMINO_HEIGHT + kCaptionGap + kCaptionHeight;

Group pair(Tile a, Tile b, const char *name, int rank)
{
    return {{a, b}, QStringLiteral("%1 - %2").arg(QString::fromLatin1(name)).arg(rank), rank};
}

Group single(Tile t, int rank)
{
    return {{t}, QString::number(rank), rank};
}

int slotOf(int page) { return page == 3 ? kSingleSlot : kPairSlot; }

int groupWidth(const Group &group)
{
    const int n = static_cast<int>(group.tiles.size());
    return n * ZANT_DOMINO_WIDTH + (n - 1) * kTileGap;
}

void drawCaption(QPainter &p, const QRect &box, const QString &text)
{
    // White on the felt, lifted by a soft dark shadow.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(box.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop, text);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
}

} // namespace

QSize pictureSize(int page)
{
    return page >= 0 && page < kPictureCount ? kSizes[page] : QSize();
}

QList<QList<Group>> rowsOf(int page)
{
    switch (page) {
    case 0:
        return {{pair({1, 2}, {2, 4}, "Gee Joon", 1), pair({6, 6}, {6, 6}, "Teen", 2),
                 pair({1, 1}, {1, 1}, "Day", 3), pair({4, 4}, {4, 4}, "Yun", 4)},
                {pair({1, 3}, {1, 3}, "Gor", 5), pair({5, 5}, {5, 5}, "Mooy", 6),
                 pair({3, 3}, {3, 3}, "Chong", 7), pair({2, 2}, {2, 2}, "Bon", 8)}};
    case 1:
        return {{pair({5, 6}, {5, 6}, "Foo", 9), pair({4, 6}, {4, 6}, "Ping", 10),
                 pair({1, 6}, {1, 6}, "Tit", 11), pair({1, 5}, {1, 5}, "Look", 12)},
                {pair({4, 5}, {3, 6}, "Gow", 13), pair({3, 5}, {2, 6}, "Bot", 14),
                 pair({3, 4}, {2, 5}, "Chit", 15), pair({1, 4}, {2, 3}, "NG", 16)}};
    case 2:
        return {{pair({6, 6}, {4, 5}, "Wong", 17), pair({6, 6}, {3, 6}, "Wong", 17),
                 pair({1, 1}, {4, 5}, "Wong", 18), pair({1, 1}, {3, 6}, "Wong", 18)},
                {pair({6, 6}, {4, 4}, "Gong", 19), pair({6, 6}, {2, 6}, "Gong", 19),
                 pair({6, 6}, {3, 5}, "Gong", 19)},
                {pair({1, 1}, {4, 4}, "Gong", 20), pair({1, 1}, {2, 6}, "Gong", 20),
                 pair({1, 1}, {3, 5}, "Gong", 20)}};
    case 3:
        return {{single({6, 6}, 1), single({1, 1}, 2), single({4, 4}, 3), single({1, 3}, 4),
                 single({5, 5}, 5), single({3, 3}, 6), single({2, 2}, 7), single({5, 6}, 8),
                 single({4, 6}, 9), single({1, 6}, 10)},
                {single({1, 5}, 11), single({4, 5}, 12), single({3, 6}, 12), single({3, 5}, 13),
                 single({2, 6}, 13), single({3, 4}, 14), single({2, 5}, 14), single({2, 4}, 15),
                 single({1, 4}, 16), single({2, 3}, 16)},
                {single({1, 2}, 17)}};
    default:
        return {};
    }
}

QImage render(int page, const QImage &felt)
{
    const QSize size = pictureSize(page);
    QImage picture = felt.size() == size ? felt.convertToFormat(QImage::Format_RGB32)
                                         : QImage(size, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    if (felt.size() != size)
        picture.fill(QColor(18, 86, 40));

    const QList<QList<Group>> rows = rowsOf(page);
    const int slot = slotOf(page);
    const int rowCount = static_cast<int>(rows.size());
    const int rowGap = (size.height() - rowCount * kRowHeight) / (rowCount + 1);

    // The tiles first, straight into the picture's pixels; the library
    // blends their rounded corners with the felt already there.
    ZANT_Surface surface{reinterpret_cast<uint32_t *>(picture.bits()), picture.width(),
                         picture.height(), static_cast<int32_t>(picture.bytesPerLine())};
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
                PieceLibrary::instance().drawChineseDomino(group.tiles[t].low, group.tiles[t].high, &surface,
                                               static_cast<uint16_t>(x + t * (ZANT_DOMINO_WIDTH + kTileGap)),
                                               static_cast<uint16_t>(top), ZANT_Upright);
            }
            const int width = groupWidth(group);
            captions.append({QRect(x - (slot - width) / 2, top + ZANT_DOMINO_HEIGHT + kCaptionGap,
                                   width + (slot - width), kCaptionHeight),
                              group.caption});
        }
    }

    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(gameFont(QStringLiteral("Arial"), 9, true));
    for (const auto &[box, text] : captions)
        drawCaption(p, box, text);
    return picture;
}

} // namespace helppictures
