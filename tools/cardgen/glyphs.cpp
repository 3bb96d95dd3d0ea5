/*
 * Turns text into either hinted pixel coverage or vector outlines. textMask draws glyph by glyph
 * into an oversized scratch mask at the art scale, then cuts that down to the ink, so the result
 * carries no baseline or side bearings. textPath and textAdvance use the font at the size it is
 * passed in, without the art scale, and add up the same advances so that outline and width agree.
 */
#include "glyphs.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace cardgen {

QRawFont loadFont(const QString &relativePath, int pixelSize)
{
    const QString path = QStringLiteral(ZANT_CARDGEN_FONT_DIR "/") + relativePath;
    if (!QFile::exists(path))
        throw std::runtime_error("font not found: " + path.toStdString());
    QRawFont font(path, pixelSize, QFont::PreferFullHinting);
    // QRawFont reports an unusable file through isValid() and does not throw, so the failure is
    // turned into an exception here.
    if (!font.isValid())
        throw std::runtime_error("not a usable font: " + path.toStdString());
    return font;
}

static int alphaAt(const QImage &img, int x, int y)
{
    const uchar *line = img.constScanLine(y);
    switch (img.format()) {
    case QImage::Format_Alpha8:
    case QImage::Format_Grayscale8: return line[x];
    case QImage::Format_Indexed8: return qGray(img.color(line[x]));
    // An opaque pixel is read as carrying its coverage in the grey value, any other pixel as
    // carrying it in alpha.
    default: return qAlpha(img.pixel(x, y)) == 255 ? qGray(img.pixel(x, y)) : qAlpha(img.pixel(x, y));
    }
}

Mask textMask(const QRawFont &unscaled, const QString &text, int tracking)
{
    // Only this copy is resized, so a 9 pixel font at art scale 3 is hinted and drawn at 27 pixels
    // and the caller's font keeps its size.
    QRawFont font = unscaled;
    font.setPixelSize(unscaled.pixelSize() * artScale());
    tracking = px(tracking);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    const int pad = 4;
    const int height = int(std::ceil(font.ascent() + font.descent())) + 2 * pad;
    int width = 2 * pad;
    for (const QPointF &a : advances)
        width += int(std::lround(a.x())) + tracking + 2;
    Mask canvas(width + 16, height);
    int pen = pad;
    const int baseline = pad + int(std::lround(font.ascent()));
    for (qsizetype g = 0; g < glyphs.size(); ++g) {
        const QImage alpha = font.alphaMapForGlyph(glyphs[g], QRawFont::PixelAntialiasing);
        const QRectF box = font.boundingRect(glyphs[g]);
        // The box is relative to the pen on the baseline with y down, so ink above it has a
        // negative top; floor turns -6.3 into -7, the pixel row that holds the edge.
        const int gx = pen + int(std::floor(box.left()));
        const int gy = baseline + int(std::floor(box.top()));
        for (int y = 0; y < alpha.height(); ++y)
            for (int x = 0; x < alpha.width(); ++x) {
                const int cx = gx + x, cy = gy + y;
                if (cx < 0 || cy < 0 || cx >= canvas.width() || cy >= canvas.height())
                    continue;
                // Neighbouring glyphs may overlap, above all with negative tracking, so coverage
                // adds up and is capped at full.
                canvas.at(cx, cy) = std::min(1.f, canvas.at(cx, cy) + float(alphaAt(alpha, x, y)) / 255.f);
            }
        pen += int(std::lround(advances[g].x())) + tracking;
    }
    // The bounds start inside out; x1 is still -1 after the scan when nothing was inked, as with a
    // space or empty text, and the result is then a 0 x 0 mask.
    int x0 = canvas.width(), y0 = canvas.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.at(x, y) > 0.f) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return Mask(0, 0);
    Mask out(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            out.at(x - x0, y - y0) = canvas.at(x, y);
    return out;
}

QPainterPath textPath(const QRawFont &font, const QString &text, QPointF origin)
{
    QPainterPath out;
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QPointF pen = origin;
    for (qsizetype g = 0; g < glyphs.size(); ++g) {
        out.addPath(font.pathForGlyph(glyphs[g]).translated(pen));
        pen += advances[g];
    }
    return out;
}

double textAdvance(const QRawFont &font, const QString &text)
{
    double w = 0;
    for (const QPointF &a : font.advancesForGlyphIndexes(font.glyphIndexesForString(text)))
        w += a.x();
    return w;
}

} // namespace cardgen
