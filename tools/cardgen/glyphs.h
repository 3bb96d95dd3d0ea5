// Text as coverage masks, from font files loaded by path. Indices are set
// with the font's hinting at whole-pixel sizes and pen positions so that their
// stems land on pixel boundaries and stay sharp at card size.
#ifndef ZANT_CARDGEN_GLYPHS_H
#define ZANT_CARDGEN_GLYPHS_H

#include "raster.h"

#include <QPainterPath>
#include <QRawFont>
#include <QString>

namespace cardgen {

// Loads `relativePath` under the generator's font folder; throws when the
// file is missing or not a font.
QRawFont loadFont(const QString &relativePath, int pixelSize);

// The hinted rendering of `text` at `font`'s size times artScale(), trimmed to
// its ink; `tracking` whole 1x pixels are added between letters (negative to
// draw them closer).
Mask textMask(const QRawFont &font, const QString &text, int tracking = 0);

// The outline of `text` with its pen starting at `origin` (on the baseline);
// for large, painted lettering.
QPainterPath textPath(const QRawFont &font, const QString &text, QPointF origin);
// Width of `text` set by textPath.
double textAdvance(const QRawFont &font, const QString &text);

} // namespace cardgen

#endif
