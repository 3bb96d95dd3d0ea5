// The help window's four ranking pictures: the sixteen named pairs, the
// Wongs and Gongs, and the 21 single tiles, each drawn by the piece library
// over the felt with its name and rank beneath in white.
#pragma once

#include "rules/tile.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <cstdint>

namespace helppictures {

constexpr int kPictureCount = 4;

using Tile = paigow::Tile;

// One group shown on a picture: its tiles standing side by side and the
// caption beneath them.
struct Group {
    QList<Tile> tiles;
    QString caption;
    int rank; // the hand rank, or the tile rank for a single tile
};

// The picture's size in pixels.
QSize pictureSize(int page);

// The captions' font, and the width a caption of a picture may take: its
// slot less the room kept clear between neighbouring captions.
QFont captionFont();
int captionWidth(int page);

// The groups of a picture, row by row.
QList<QList<Group>> rowsOf(int page);

// Draws picture `page` over `felt` (what lies beneath the picture on the
// window) with `scale` pixels to each classic pixel (the window's zoom times
// its screen's pixel ratio; below 1 counts as 1): the picture has its size
// times `scale` in pixels, rounded, and `scale` as its device pixel ratio;
// the library draws the tiles at that size (at whole scales its own art,
// pixel for pixel) and the captions are set at that resolution. A felt of
// another size than the picture's is not used.
QImage render(int page, const QImage &felt, qreal scale = 1);

} // namespace helppictures
