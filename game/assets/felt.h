// The table felt: a 180 x 180 texture tiled over a window's client area.
#pragma once

#include <QImage>
#include <QSize>

// The felt texture from the resource, Format_RGB32: 180 x 180 at scale 1;
// at scale 2 the texture drawn at twice the size (360 x 360 pixels, a
// device pixel ratio of 2, so it still measures 180 x 180).
QImage feltTexture(int scale = 1);

// Tiles the felt over an area of clientSize pixels, as the table and the
// help window lay their background: each copy is drawn at the texture's own
// size, but copies follow each other at the hidden picture box's size, 2160
// twips (144 px at 15 twips per pixel, so neighbouring copies overlap; 180 px
// at 12). Rows go on while they start above the bottom edge; what passes the
// right and bottom edges is cut off. A twips-per-pixel of 0 takes the usual
// 15 (96 dots per inch): copies 144 pixels apart.
QImage tileFelt(QSize clientSize, double twipsPerPixelX = 0, double twipsPerPixelY = 0);

// The same tiling at an art scale (see pixelratio.h): the copies land where
// they land at scale 1, and the picture has clientSize x scale pixels and a
// device pixel ratio of scale.
QImage tileFeltAt(QSize clientSize, int scale, double twipsPerPixelX = 0, double twipsPerPixelY = 0);
