// The table felt: a 180 x 180 texture tiled over a window's client area.
#pragma once

#include <QImage>
#include <QSize>

// The felt texture as loaded from the resource (180 x 180).
QImage feltTexture();

// Tiles the felt over an area of clientSize pixels. Copies are drawn at the
// texture's own size with a step of the hidden picture box's size, 2160
// twips (144 px at 96 dpi, so neighbouring copies overlap); the last row
// and column are cut at the edge. twipsPerPixel defaults to the primary
// screen's (1440 / logical dpi).
QImage tileFelt(QSize clientSize, double twipsPerPixelX = 0, double twipsPerPixelY = 0);
