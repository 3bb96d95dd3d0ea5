// The table felt: a 180 x 180 texture tiled over a window's client area.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;

// The texture's side at scale 1, and the largest scale it is drawn at.
constexpr int kFeltSize = 180;
constexpr int kLargestFeltScale = 4;
// How far apart the copies of the texture stand on the classic table: the
// 144-pixel box that held the texture, less than its side, so neighbouring
// copies overlap.
constexpr int kFeltSpacing = 144;

// The felt texture from the resource, Format_RGB32: 180 x 180 at scale 1;
// at scales 2 to 4 the texture drawn at that size (360 x 360 pixels at 2,
// with a device pixel ratio of 2, so it still measures 180 x 180).
QImage feltTexture(int scale = 1);

// Tiles the felt over an area of clientSize pixels, as the table and the
// help window lay their background: each copy is drawn at the texture's own
// size, but copies follow each other `spacing` pixels apart (each on the
// nearest pixel), across and down. Rows go on while they start above the
// bottom edge; what passes the right and bottom edges is cut off. A spacing
// of 0 or less takes kFeltSpacing.
QImage tileFelt(QSize clientSize, qreal spacing = kFeltSpacing);

// The same tiling at an art scale (1 to 4): the copies land where they land
// at scale 1, and the picture has clientSize x scale pixels and a device
// pixel ratio of scale.
QImage tileFeltAt(QSize clientSize, int scale, qreal spacing = kFeltSpacing);

// The felt beneath a table of any size: `size` window pixels at
// `devicePixelRatio` (the picture has size x ratio pixels, rounded, and that
// ratio), under the classic table magnified by `zoom` with its corner at
// `origin`. It is the classic tiling magnified as one picture and carried
// on past the table's edges in every direction: copies kFeltSpacing x zoom window
// pixels apart from the corner, each the texture at the pixels it covers
// (made at that size, or reduced smoothly from the next larger art), never a
// magnified picture up to 4 pixels per point. At zoom 1, origin (0, 0) and
// a ratio of 1 or 2 it is tileFeltAt(size, ratio).
QImage tableFelt(QSize size, qreal devicePixelRatio, QPoint origin, qreal zoom);

// The part of that felt at `pixels` (in the whole felt's pixels), pixel for
// pixel what tableFelt() has there; its device pixel ratio is 1.
QImage tableFeltPart(const QRect &pixels, qreal devicePixelRatio, QPoint origin, qreal zoom);

// Paints the same felt where it meets `pixels` with `painter`, whose
// coordinates are the felt's pixels: the table's client area paints its
// felt straight from the texture, with no picture of its own size between.
void paintTableFelt(QPainter &painter, const QRect &pixels, qreal devicePixelRatio, QPoint origin,
                    qreal zoom);
