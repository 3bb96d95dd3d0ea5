#include "render/reduced_piece.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "render/kernels/rows.h"
#include "render/piece_cache.h"
#include "render/piece_parts.h"

namespace zant::detail {

namespace {

// The weights of an area-average reduction of `from` pixels to `to`
// (to <= from): reduced pixel i covers the source span [i r, (i + 1) r) with
// r = from / to; first[i] is the first source pixel it touches and
// weight[3 i + k] the share of source pixel first[i] + k in it.
struct Spans {
    std::vector<int32_t> first;
    std::vector<double> weight;

    Spans(int32_t from, int32_t to)
        : first(static_cast<size_t>(to))
        , weight(static_cast<size_t>(to) * 3, 0.0)
    {
        const double r = static_cast<double>(from) / to;
        for (int32_t i = 0; i < to; ++i) {
            const double a = i * r, b = (i + 1) * r;
            const int32_t j0 = static_cast<int32_t>(std::floor(a));
            first[static_cast<size_t>(i)] = j0;
            for (int k = 0; k < 3; ++k) {
                const int32_t j = j0 + k;
                if (j >= from)
                    break;
                const double overlap = std::min<double>(j + 1, b) - std::max<double>(j, a);
                weight[static_cast<size_t>(i) * 3 + k] = std::max(0.0, overlap) / r;
            }
        }
    }
};

// Makes `art` at `scale` in `orientation` and reduces it to w x h (in the
// orientation). Null when the sheet cannot be had or memory runs out.
std::unique_ptr<ReducedPiece> Reduce(const PieceArt &art, unsigned orientation, int32_t scale, int32_t w,
                                     int32_t h, SheetLoader load)
{
    const PieceRect big = RectOf(art, orientation, 0, 0, scale);
    const SheetCell picture = Times(art.picture, scale), shape = Times(art.shape, scale);
    SheetView sheet;
    if (!load(SheetAtScale(art.sheetBase + static_cast<int>(orientation), scale), &sheet)
        || !PrepareSheetArea(sheet, picture.x, picture.y, big.width, big.height)
        || !PrepareSheetArea(sheet, shape.x, shape.y, big.width, big.height)
        || !PreparePips(sheet, art, scale) || !sheet.HasCell(shape.x, shape.y, big.width, big.height))
        return nullptr;
    try {
        // The piece at the larger scale: its picture with the pips on it.
        const size_t count = static_cast<size_t>(big.width) * big.height;
        std::vector<uint32_t> made(count);
        const ZANT_Surface onto{made.data(), big.width, big.height, big.width * 4};
        const DrawTarget scratch(onto);
        scratch.BlockCopy(0, 0, sheet, picture.x, picture.y, big.width, big.height);
        CopyPips(scratch, big, sheet, art);
        // Per pixel: premultiplied red, green, blue, then coverage, frame
        // share and corner share, each 0 to 1 (colours 0 to 255).
        std::vector<float> parts(count * 6, 0.0f);
        for (int32_t y = 0; y < big.height; ++y) {
            const int32_t edge = FrameColumns(big, y);
            for (int32_t x = 0; x < big.width; ++x) {
                float *p = &parts[(static_cast<size_t>(y) * big.width + x) * 6];
                if (x >= edge && x < big.width - edge) {
                    const uint32_t c = made[static_cast<size_t>(y) * big.width + x];
                    p[0] = static_cast<float>(RedOf(c));
                    p[1] = static_cast<float>(GreenOf(c));
                    p[2] = static_cast<float>(BlueOf(c));
                    p[3] = 1.0f;
                    continue;
                }
                const uint32_t level = GreenOf(sheet.At(shape.x + x, shape.y + y));
                if (level == 255)
                    p[5] = 1.0f;
                else {
                    p[3] = 1.0f - level / 255.0f;
                    p[4] = level / 255.0f;
                }
            }
        }
        const Spans across(big.width, w), down(big.height, h);
        auto reduced = std::make_unique<ReducedPiece>();
        reduced->width = w;
        reduced->height = h;
        reduced->colour.assign(static_cast<size_t>(w) * h, 0);
        reduced->meanShare.assign(static_cast<size_t>(w) * h, 0);
        reduced->opaqueLeft.assign(static_cast<size_t>(h), 0);
        reduced->opaqueRight.assign(static_cast<size_t>(h), 0);
        for (int32_t i = 0; i < h; ++i) {
            for (int32_t j = 0; j < w; ++j) {
                double sum[6] = {};
                for (int ky = 0; ky < 3; ++ky) {
                    const double wy = down.weight[static_cast<size_t>(i) * 3 + ky];
                    if (wy == 0.0)
                        continue;
                    const int32_t sy = down.first[static_cast<size_t>(i)] + ky;
                    for (int kx = 0; kx < 3; ++kx) {
                        const double wx = across.weight[static_cast<size_t>(j) * 3 + kx];
                        if (wx == 0.0)
                            continue;
                        const int32_t sx = across.first[static_cast<size_t>(j)] + kx;
                        const float *p = &parts[(static_cast<size_t>(sy) * big.width + sx) * 6];
                        for (int c = 0; c < 6; ++c)
                            sum[c] += wx * wy * p[c];
                    }
                }
                const auto level = [](double v) {
                    return static_cast<uint32_t>(std::clamp(std::lround(v * 255.0), 0L, 255L));
                };
                // Only a pixel that is all corner is left as it lies and
                // read for the mean: one that is partly piece is written,
                // and reading it back at the next drawing would blend the
                // piece into itself. Its corner share is shaded toward the
                // mean with the frame's.
                const bool allCorner = sum[5] > 1.0 - 1e-6;
                const uint32_t alpha = allCorner ? 0 : level(sum[3]);
                const uint32_t mean = allCorner ? 0 : 255 - alpha;
                const auto colour = [alpha](double v) {
                    return std::min(static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)), alpha);
                };
                const size_t at = static_cast<size_t>(i) * w + j;
                reduced->colour[at]
                    = (alpha << 24) | (colour(sum[0]) << 16) | (colour(sum[1]) << 8) | colour(sum[2]);
                reduced->meanShare[at] = static_cast<uint8_t>(mean);
                if (allCorner)
                    reduced->corners.push_back({j, i});
            }
            // The run of wholly covered pixels, if the row's covered pixels
            // make one run.
            const uint32_t *row = &reduced->colour[static_cast<size_t>(i) * w];
            int32_t left = 0, right = w;
            while (left < w && (row[left] >> 24) != 255)
                ++left;
            while (right > left && (row[right - 1] >> 24) != 255)
                --right;
            for (int32_t k = left; k < right; ++k)
                if ((row[k] >> 24) != 255)
                    left = right = 0;
            // The blended runs whole fours of pixels where the row allows:
            // a wholly covered pixel comes out of the blending as it is
            // copied, and fours go through it at once.
            if (left < right) {
                left = std::min(w, (left + 3) / 4 * 4);
                right = std::max(0, w - (w - right + 3) / 4 * 4);
                if (left >= right)
                    left = right = 0;
            }
            reduced->opaqueLeft[static_cast<size_t>(i)] = left;
            reduced->opaqueRight[static_cast<size_t>(i)] = right;
        }
        return reduced;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

PieceCache<ReducedPiece> &ReducedCache()
{
    // Never destroyed: drawings may run while the process exits.
    static auto *cache = new PieceCache<ReducedPiece>(size_t{48} << 20);
    return *cache;
}

} // namespace

std::shared_ptr<const ReducedPiece> ReducedFor(const PieceArt &art, unsigned orientation, int32_t scale,
                                               int32_t width, SheetLoader load)
{
    const int32_t height = HeightForWidth(art, width);
    const bool upright = orientation % 2 == 0;
    const int32_t w = upright ? width : height, h = upright ? height : width;
    const uint64_t key
        = (uint64_t{art.key} << 32) | (uint64_t{orientation} << 16) | static_cast<uint32_t>(width);
    std::shared_ptr<const ReducedPiece> piece = ReducedCache().Find(key);
    if (piece != nullptr)
        return piece;
    std::unique_ptr<ReducedPiece> made = Reduce(art, orientation, scale, w, h, load);
    if (made == nullptr)
        return nullptr;
    return ReducedCache().Keep(key, std::move(made));
}

void DrawReduced(const DrawTarget &target, const ReducedPiece &piece, int64_t x, int64_t y, Blending blending)
{
    const int32_t w = piece.width, h = piece.height;
    uint32_t meanColour = 0;
    // What lay under the corner pixels, read from the whole surface before
    // anything is written (pixels off the surface are never written).
    constexpr size_t kKeptCorners = 256;
    uint32_t keptCorners[kKeptCorners];
    std::vector<uint32_t> moreCorners;
    uint32_t *under = keptCorners;
    if (blending == Blending::Corners) {
        if (piece.corners.size() > kKeptCorners) {
            moreCorners.resize(piece.corners.size());
            under = moreCorners.data();
        }
        // The frame is shaded toward the mean of the pixels that are all
        // corner, which no drawing changes.
        uint32_t red = 0, green = 0, blue = 0, count = 0;
        for (size_t i = 0; i < piece.corners.size(); ++i) {
            under[i] = 0;
            if (target.GetPixel(x + piece.corners[i].x, y + piece.corners[i].y, &under[i])) {
                red += RedOf(under[i]);
                green += GreenOf(under[i]);
                blue += BlueOf(under[i]);
                ++count;
            }
        }
        if (count != 0)
            meanColour = OpaqueRgb(red / count, green / count, blue / count);
    }
    const int64_t top = std::max<int64_t>(0, target.ClipTop() - y);
    const int64_t bottom = std::min<int64_t>(h, target.ClipBottom() - y);
    const int64_t left = std::max<int64_t>(0, target.ClipLeft() - x);
    const int64_t right = std::min<int64_t>(w, target.ClipRight() - x);
    if (!target.IsUsable() || left >= right || top >= bottom)
        return;
    // The blended runs at each side of a row: laid over a premultiplied
    // surface, or shaded toward the mean, the corner pixels put right below.
    ReducedRows rows;
    rows.out = target.Row(y + top) + x + left;
    rows.outStride = target.RowPixels();
    rows.colour = piece.colour.data();
    rows.share = piece.meanShare.data();
    rows.opaqueLeft = piece.opaqueLeft.data();
    rows.opaqueRight = piece.opaqueRight.data();
    rows.width = w;
    rows.top = top;
    rows.bottom = bottom;
    rows.left = left;
    rows.right = right;
    rows.mean = meanColour;
    Kernels().reducedRows(rows, blending == Blending::Premultiplied);
    if (blending != Blending::Corners)
        return;
    // The corner pixels, which the runs went over, get back what they held.
    for (size_t i = 0; i < piece.corners.size(); ++i) {
        const int64_t px = x + piece.corners[i].x, py = y + piece.corners[i].y;
        if (target.Writable(px, py))
            target.Row(py)[px] = under[i];
    }
}

} // namespace zant::detail
