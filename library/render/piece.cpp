#include "render/piece.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

#include "render/blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zant::detail {

namespace {

PieceRect RectOf(const PieceArt &art, unsigned orientation, int64_t x, int64_t y, int32_t scale)
{
    const bool upright = orientation % 2 == 0;
    return PieceRect{x, y, (upright ? art.width : art.height) * scale,
                     (upright ? art.height : art.width) * scale, scale};
}

SheetCell Times(SheetCell cell, int32_t scale)
{
    return {cell.x * scale, cell.y * scale};
}

// Makes the pip cells of `art` at `scale` ready; false when one cannot be.
bool PreparePips(const SheetView &sheet, const PieceArt &art, int32_t scale)
{
    bool ok = true;
    for (int i = 0; i < art.pipCells; ++i)
        ok = PrepareSheetArea(sheet, art.pipFrom[i].x * scale, art.pipFrom[i].y * scale, art.pipSide * scale,
                              art.pipSide * scale)
            && ok;
    return ok;
}

void CopyPips(const DrawTarget &target, const PieceRect &piece, const SheetView &sheet, const PieceArt &art)
{
    const int32_t s = piece.scale;
    for (int i = 0; i < art.pipCells; ++i)
        target.BlockCopy(piece.x + art.pipPlace[i].x * s, piece.y + art.pipPlace[i].y * s, sheet,
                         art.pipFrom[i].x * s, art.pipFrom[i].y * s, art.pipSide * s, art.pipSide * s);
}

uint32_t Channel(uint32_t word, int shift)
{
    return (word >> shift) & 0xFFu;
}

// (a x b) / 255 rounded to the nearest, for a, b of 0 to 255.
uint32_t MulDiv255(uint32_t a, uint32_t b)
{
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

#if defined(__SSE2__)
// Two pixels' channels (16-bit lanes) laid over two beneath: c + beneath x
// (255 - alpha) / 255 rounded, exactly as MulDiv255 rounds: t = b x r + 128
// stays below 65536, and so does t + (t >> 8).
inline __m128i OverTwo(__m128i c, __m128i beneath)
{
    const __m128i alpha
        = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(beneath, rest), _mm_set1_epi16(128));
    return _mm_add_epi16(c, _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8));
}
#endif

// Premultiplied colours laid OVER the premultiplied pixels at `out`. A
// colour of 0 leaves its pixel as it was (255 x b / 255 is b), so every
// pixel can go through the same arithmetic, four at a time.
void OverRun(uint32_t *out, const uint32_t *colour, int64_t n)
{
    int64_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(colour + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(out + i));
        const __m128i low = OverTwo(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = OverTwo(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < n; ++i) {
        const uint32_t c = colour[i];
        if (c == 0)
            continue;
        const uint32_t alpha = c >> 24, rest = 255 - alpha, beneath = out[i];
        out[i] = ((alpha + MulDiv255(Channel(beneath, 24), rest)) << 24)
            | ((Channel(c, 16) + MulDiv255(Channel(beneath, 16), rest)) << 16)
            | ((Channel(c, 8) + MulDiv255(Channel(beneath, 8), rest)) << 8)
            | (Channel(c, 0) + MulDiv255(Channel(beneath, 0), rest));
    }
}

// The picture cell copied and the frame laid over a premultiplied surface,
// at a whole scale. The frame's pixels are read before they are written, so
// each is what lay there before; the corners (level 255) are not written.
void DrawCellOverPremultiplied(const DrawTarget &target, const PieceRect &piece, const SheetView &sheet,
                               SheetCell picture, SheetCell shape)
{
    const int32_t w = piece.width, h = piece.height;
    const int64_t top = std::max<int64_t>(0, target.ClipTop() - piece.y);
    const int64_t bottom = std::min<int64_t>(h, target.ClipBottom() - piece.y);
    const int64_t left = std::max<int64_t>(0, target.ClipLeft() - piece.x);
    const int64_t right = std::min<int64_t>(w, target.ClipRight() - piece.x);
    if (!target.IsUsable() || left >= right || !sheet.HasCell(picture.x, picture.y, w, h)
        || !sheet.HasCell(shape.x, shape.y, w, h))
        return;
    for (int64_t dy = top; dy < bottom; ++dy) {
        uint32_t *row = target.Row(piece.y + dy);
        const uint32_t *in = sheet.pixels + (picture.y + dy) * int64_t{sheet.width} + picture.x;
        const uint32_t *outline = sheet.pixels + (shape.y + dy) * int64_t{sheet.width} + shape.x;
        const int32_t edge = FrameColumns(piece, static_cast<int32_t>(dy));
        const int64_t middleLeft = std::clamp<int64_t>(edge, left, right);
        const int64_t middleRight = std::clamp<int64_t>(w - edge, middleLeft, right);
        // A frame pixel of sheet grey `level` is black with alpha 255 -
        // level laid over what is there (the grey is the share of it that
        // shows), so the frame's runs go through OverRun a stretch at a time.
        const auto frame = [&](int64_t from, int64_t to) {
            constexpr int64_t kStretch = 64;
            uint32_t colours[kStretch];
            for (int64_t dx = from; dx < to; dx += kStretch) {
                const int64_t n = std::min(kStretch, to - dx);
                for (int64_t k = 0; k < n; ++k)
                    colours[k] = (255 - GreenOf(outline[dx + k])) << 24;
                OverRun(row + piece.x + dx, colours, n);
            }
        };
        frame(left, middleLeft);
        CopyPixels(row + piece.x + middleLeft, in + middleLeft,
                   static_cast<size_t>(middleRight - middleLeft));
        frame(middleRight, right);
    }
}

// A piece reduced to a size between two scales. Each pixel is a
// premultiplied colour whose alpha is the share the piece covers, and
// `meanShare` the rest, shaded toward the corners' mean; a pixel with
// neither is all corner and keeps what lay there before.
struct ReducedPiece {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> colour;
    std::vector<uint8_t> meanShare;
    // On row y, the pixels from opaqueLeft[y] to opaqueRight[y] (not
    // included) are wholly the piece's and are copied as they are.
    std::vector<int32_t> opaqueLeft, opaqueRight;
    // The pixels that are all corner, by offset: never changed by a
    // drawing, so the mean the frame is shaded toward is the same at every
    // drawing in place and in every clipped repaint.
    std::vector<SheetCell> corners;

    size_t Bytes() const
    {
        return colour.size() * 5 + opaqueLeft.size() * 8 + corners.size() * sizeof(SheetCell) + sizeof *this;
    }
};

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

// Pieces made so far (reduced, or put together at a scale), shared by every
// thread. Kept small: when they pass `budget` bytes they are all let go
// (drawings still using one keep it until they end).
template <typename Piece> class PieceCache
{
public:
    explicit PieceCache(size_t budget)
        : budget_(budget)
    {
    }

    std::shared_ptr<const Piece> Find(uint64_t key)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = pieces_.find(key);
        return found == pieces_.end() ? nullptr : found->second;
    }

    std::shared_ptr<const Piece> Keep(uint64_t key, std::shared_ptr<const Piece> piece)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto found = pieces_.find(key);
        if (found != pieces_.end())
            return found->second; // made by another thread meanwhile
        if (bytes_ + piece->Bytes() > budget_) {
            pieces_.clear();
            bytes_ = 0;
        }
        bytes_ += piece->Bytes();
        pieces_.emplace(key, piece);
        return piece;
    }

private:
    const size_t budget_;
    std::mutex mutex_;
    std::unordered_map<uint64_t, std::shared_ptr<const Piece>> pieces_;
    size_t bytes_ = 0;
};

PieceCache<ReducedPiece> &ReducedCache()
{
    // Never destroyed: drawings may run while the process exits.
    static auto *cache = new PieceCache<ReducedPiece>(size_t{48} << 20);
    return *cache;
}

// A piece with pips put together once at a whole scale, so that each
// drawing copies one picture row by row instead of the body and the pips
// apart: the picture cell with the pips laid in, and in the frame the shape
// cell's own pixels (whose green levels shade it). Drawn as a sheet of one
// cell that is both picture and shape, it gives the same pixels as the body
// blended and the pips laid over it.
struct ComposedPiece {
    std::unique_ptr<uint32_t[]> pixels; // left unfilled until made: each is written once
    size_t count = 0;

    size_t Bytes() const { return count * 4 + sizeof *this; }
};

// Puts `art` together at `scale` in `orientation`. Null when the sheet
// cannot be had, memory runs out or a pip does not lie wholly inside the
// frame (laid over the frame, it would not be shaded).
std::unique_ptr<ComposedPiece> Compose(const PieceArt &art, unsigned orientation, int32_t scale,
                                       SheetLoader load)
{
    const PieceRect piece = RectOf(art, orientation, 0, 0, scale);
    const int32_t w = piece.width, h = piece.height;
    const SheetCell picture = Times(art.picture, scale), shape = Times(art.shape, scale);
    const int32_t inner = 3 * scale; // the frame's depth diagonally inside the corners
    if (w < 2 * inner || h < 2 * inner)
        return nullptr;
    for (int i = 0; i < art.pipCells; ++i) {
        const SheetCell at = Times(art.pipPlace[i], scale);
        const int32_t side = art.pipSide * scale;
        if (at.x < inner || at.y < inner || at.x + side > w - inner || at.y + side > h - inner)
            return nullptr;
    }
    SheetView sheet;
    if (!load(SheetAtScale(art.sheetBase + static_cast<int>(orientation), scale), &sheet)
        || !PrepareSheetArea(sheet, picture.x, picture.y, w, h)
        || !PrepareSheetArea(sheet, shape.x, shape.y, w, h) || !PreparePips(sheet, art, scale)
        || !sheet.HasCell(picture.x, picture.y, w, h) || !sheet.HasCell(shape.x, shape.y, w, h))
        return nullptr;
    for (int i = 0; i < art.pipCells; ++i)
        if (!sheet.HasCell(art.pipFrom[i].x * scale, art.pipFrom[i].y * scale, art.pipSide * scale,
                           art.pipSide * scale))
            return nullptr;
    try {
        auto made = std::make_unique<ComposedPiece>();
        made->count = static_cast<size_t>(w) * h;
        made->pixels.reset(new uint32_t[made->count]);
        const ZANT_Surface onto{made->pixels.get(), w, h, w * 4};
        const DrawTarget scratch(onto);
        scratch.BlockCopy(0, 0, sheet, picture.x, picture.y, w, h);
        CopyPips(scratch, piece, sheet, art);
        for (int32_t y = 0; y < h; ++y) {
            uint32_t *row = scratch.Row(y);
            const uint32_t *outline = sheet.pixels + (shape.y + y) * int64_t{sheet.width} + shape.x;
            const int32_t edge = std::min(FrameColumns(piece, y), w);
            CopyPixels(row, outline, static_cast<size_t>(edge));
            CopyPixels(row + w - edge, outline + w - edge, static_cast<size_t>(edge));
        }
        return made;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

PieceCache<ComposedPiece> &ComposedCache()
{
    // Never destroyed, as the reduced pieces' cache.
    static auto *cache = new PieceCache<ComposedPiece>(size_t{24} << 20);
    return *cache;
}

// The piece put together, made on its first drawing; null as Compose.
std::shared_ptr<const ComposedPiece> ComposedFor(const PieceArt &art, unsigned orientation, int32_t scale,
                                                 SheetLoader load)
{
    const uint64_t key
        = (uint64_t{art.key} << 32) | (uint64_t{orientation} << 16) | static_cast<uint32_t>(scale);
    std::shared_ptr<const ComposedPiece> piece = ComposedCache().Find(key);
    if (piece != nullptr)
        return piece;
    std::unique_ptr<ComposedPiece> made = Compose(art, orientation, scale, load);
    if (made == nullptr)
        return nullptr;
    return ComposedCache().Keep(key, std::move(made));
}

// out[i] = colour[i] + mean x share[i] / 255 per channel, rounded, opaque:
// a reduced pixel whose frame share is shaded toward `mean` and that shows
// nothing of what lay beneath itself. Four pixels at a time where it can;
// inlined, being called for the two sides of every row.
class ReducedShade
{
public:
    explicit ReducedShade(uint32_t mean)
        : mean_(mean)
    {
#if defined(__SSE2__)
        const __m128i one = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(mean)), _mm_setzero_si128());
        means_ = _mm_unpacklo_epi64(one, one);
#endif
    }

#if defined(__GNUC__)
    __attribute__((always_inline))
#endif
    void
    Run(uint32_t *out, const uint32_t *colour, const uint8_t *share, int64_t n) const
    {
        int64_t i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
        for (; i + 4 <= n; i += 4) {
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(colour + i));
            uint32_t four = 0;
            std::memcpy(&four, share + i, 4);
            // Each share spread over its pixel's four lanes.
            const __m128i m = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
            const __m128i pairs = _mm_unpacklo_epi16(m, m);
            const __m128i low = Shade(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi32(pairs, pairs));
            const __m128i high = Shade(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi32(pairs, pairs));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i),
                             _mm_or_si128(_mm_packus_epi16(low, high), opaque));
        }
        for (; i + 2 <= n; i += 2) {
            const __m128i c
                = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(colour + i)), zero);
            const short m0 = share[i], m1 = share[i + 1];
            const __m128i sum
                = _mm_packus_epi16(Shade(c, _mm_set_epi16(m1, m1, m1, m1, m0, m0, m0, m0)), zero);
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out + i), _mm_or_si128(sum, opaque));
        }
#endif
        for (; i < n; ++i) {
            uint32_t word = kOpaque;
            for (int shift = 0; shift <= 16; shift += 8) {
                const uint32_t v = Channel(colour[i], shift) + (share[i] * Channel(mean_, shift) + 127) / 255;
                word |= std::min<uint32_t>(v, 255) << shift;
            }
            out[i] = word;
        }
    }

private:
#if defined(__SSE2__)
    // Two pixels' colours (four 16-bit lanes each) plus their shares m of
    // the mean: (m x mean + 127) / 255 is exactly ((m x mean + 128) x 257)
    // >> 16 for every two levels (m x mean + 128 stays below 65536).
    __m128i Shade(__m128i c, __m128i m) const
    {
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(m, means_), _mm_set1_epi16(128));
        return _mm_add_epi16(c, _mm_mulhi_epu16(product, _mm_set1_epi16(257)));
    }
    __m128i means_;
#endif
    uint32_t mean_;
};

#if defined(ZANT_AVX2_ROWS)

// Eight pixels' colours and shares (eight bytes) shaded toward the mean as
// ReducedShade does (`means`: the mean's four 16-bit lanes, four times).
// The 256-bit unpacking works within each half, so the shares are spread
// to match.
ZANT_AVX2 inline __m256i ShadeEightAvx2(__m256i c, __m128i shares, __m256i means)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m128i each = _mm_unpacklo_epi8(shares, _mm_setzero_si128());
    const __m256i pairs = _mm256_set_m128i(_mm_unpackhi_epi16(each, each), _mm_unpacklo_epi16(each, each));
    const __m256i half = _mm256_set1_epi16(128), by257 = _mm256_set1_epi16(257);
    const __m256i lowShare = _mm256_unpacklo_epi32(pairs, pairs),
                  highShare = _mm256_unpackhi_epi32(pairs, pairs);
    const __m256i low = _mm256_add_epi16(
        _mm256_unpacklo_epi8(c, zero),
        _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(lowShare, means), half), by257));
    const __m256i high = _mm256_add_epi16(
        _mm256_unpackhi_epi8(c, zero),
        _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(highShare, means), half), by257));
    return _mm256_or_si256(_mm256_packus_epi16(low, high), _mm256_set1_epi32(static_cast<int>(kOpaque)));
}

// ReducedShade::Run, eight pixels at a time.
ZANT_AVX2 inline void ShadeRunAvx2(uint32_t *out, const uint32_t *colour, const uint8_t *share, int64_t n,
                                   __m256i means, const ReducedShade &shade)
{
    int64_t i = 0;
    for (; i + 8 <= n; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i),
                            ShadeEightAvx2(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(colour + i)),
                                           _mm_loadl_epi64(reinterpret_cast<const __m128i *>(share + i)),
                                           means));
    shade.Run(out + i, colour + i, share + i, n - i);
}

// The rows top to bottom (not included) of a reduced piece that lies
// across the whole clip, shaded toward `mean`, with the 256-bit moves of
// processors that have them: the same pixels as the loop of DrawReduced.
// The two four-pixel runs of a row's sides are shaded together.
ZANT_AVX2 void ShadeWholeRowsAvx2(const DrawTarget &target, const ReducedPiece &piece, int64_t x, int64_t y,
                                  int64_t top, int64_t bottom, uint32_t mean)
{
    const ReducedShade shade(mean); // for what is left over at the end of a run
    const __m128i meanLanes
        = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(mean)), _mm_setzero_si128());
    const __m256i means = _mm256_set1_epi64x(_mm_cvtsi128_si64(meanLanes));
    const int32_t w = piece.width;
    const uint32_t *colour = piece.colour.data();
    const uint8_t *share = piece.meanShare.data();
    for (int64_t dy = top; dy < bottom; ++dy) {
        uint32_t *row = target.Row(y + dy) + x;
        const size_t at = static_cast<size_t>(dy) * w;
        const int32_t left = piece.opaqueLeft[static_cast<size_t>(dy)];
        const int32_t right = piece.opaqueRight[static_cast<size_t>(dy)];
        if (left == 4 && w - right == 4) {
            uint32_t near = 0, far = 0;
            std::memcpy(&near, share + at, 4);
            std::memcpy(&far, share + at + right, 4);
            const __m256i sides
                = _mm256_set_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i *>(colour + at + right)),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i *>(colour + at)));
            const __m256i shaded = ShadeEightAvx2(
                sides, _mm_cvtsi64_si128(static_cast<long long>((uint64_t{far} << 32) | near)), means);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(row), _mm256_castsi256_si128(shaded));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(row + right), _mm256_extracti128_si256(shaded, 1));
        } else {
            ShadeRunAvx2(row, colour + at, share + at, left, means, shade);
            ShadeRunAvx2(row + right, colour + at + right, share + at + right, w - right, means, shade);
        }
        CopyPixelsAvx2(row + left, colour + at + left, static_cast<size_t>(right - left));
    }
}
#endif

// Draws a reduced piece with its top-left corner at (x, y).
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
    if (!target.IsUsable() || left >= right)
        return;
    // The blended runs at each side of a row: laid over a premultiplied
    // surface, or shaded toward the mean, the corner pixels put right below.
    const ReducedShade shade(meanColour);
    const bool wholeRows = blending == Blending::Corners && left == 0 && right == w;
#if defined(ZANT_AVX2_ROWS)
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    if (wholeRows && hasAvx2)
        ShadeWholeRowsAvx2(target, piece, x, y, top, bottom, meanColour);
    else
#endif
        if (wholeRows) {
        // Whole rows: no run is cut by the clip.
        const uint32_t *colour = piece.colour.data();
        const uint8_t *share = piece.meanShare.data();
        for (int64_t dy = top; dy < bottom; ++dy) {
            uint32_t *row = target.Row(y + dy) + x;
            const size_t at = static_cast<size_t>(dy) * w;
            const int32_t opaqueLeft = piece.opaqueLeft[static_cast<size_t>(dy)];
            const int32_t opaqueRight = piece.opaqueRight[static_cast<size_t>(dy)];
            shade.Run(row, colour + at, share + at, opaqueLeft);
            CopyPixels(row + opaqueLeft, colour + at + opaqueLeft,
                       static_cast<size_t>(opaqueRight - opaqueLeft));
            shade.Run(row + opaqueRight, colour + at + opaqueRight, share + at + opaqueRight,
                      w - opaqueRight);
        }
    }
    const auto blendRun = [&](uint32_t *out, size_t at, int64_t n) {
        if (blending == Blending::Corners) {
            shade.Run(out, &piece.colour[at], &piece.meanShare[at], n);
            return;
        }
        OverRun(out, &piece.colour[at], n);
    };
    for (int64_t dy = top; !wholeRows && dy < bottom; ++dy) {
        uint32_t *row = target.Row(y + dy);
        const size_t rowAt = static_cast<size_t>(dy) * w;
        const int64_t opaqueLeft
            = std::clamp<int64_t>(piece.opaqueLeft[static_cast<size_t>(dy)], left, right);
        const int64_t opaqueRight
            = std::clamp<int64_t>(piece.opaqueRight[static_cast<size_t>(dy)], opaqueLeft, right);
        blendRun(row + x + left, rowAt + static_cast<size_t>(left), opaqueLeft - left);
        CopyPixels(row + x + opaqueLeft, &piece.colour[rowAt + static_cast<size_t>(opaqueLeft)],
                   static_cast<size_t>(opaqueRight - opaqueLeft));
        blendRun(row + x + opaqueRight, rowAt + static_cast<size_t>(opaqueRight), right - opaqueRight);
    }
    if (blending != Blending::Corners)
        return;
    // The corner pixels, which the runs went over, get back what they held.
    for (size_t i = 0; i < piece.corners.size(); ++i) {
        const int64_t px = x + piece.corners[i].x, py = y + piece.corners[i].y;
        if (target.Writable(px, py))
            target.Row(py)[px] = under[i];
    }
}

} // namespace

bool KnownOptionsSize(const ZANT_DrawOptions &options)
{
    // The caller's options start a ZANT_DrawOptionsEx, so they may be read
    // as one; its size says how many bytes lie beyond.
    const auto &grown = reinterpret_cast<const ZANT_DrawOptionsEx &>(options);
    constexpr uint32_t kLargest = 4096;
    if (grown.size < sizeof(ZANT_DrawOptionsEx) || grown.size > kLargest)
        return false;
    const auto *bytes = reinterpret_cast<const unsigned char *>(&grown);
    return std::all_of(bytes + sizeof(ZANT_DrawOptionsEx), bytes + grown.size,
                       [](unsigned char b) { return b == 0; });
}

int32_t HeightForWidth(const PieceArt &art, int32_t width)
{
    return static_cast<int32_t>((int64_t{width} * art.height + art.width / 2) / art.width);
}

bool DrawArt(const DrawTarget &target, const PieceArt &art, unsigned orientation, int64_t x, int64_t y,
             int32_t scale, SheetLoader load, Blending blending)
{
    const PieceRect piece = RectOf(art, orientation, x, y, scale);
    const SheetCell picture = Times(art.picture, scale), shape = Times(art.shape, scale);
    const int sheetId = SheetAtScale(art.sheetBase + static_cast<int>(orientation), scale);
    if (art.pipCells > 0) {
        if (const auto composed = ComposedFor(art, orientation, scale, load)) {
            const SheetView whole{piece.width, piece.height, composed->pixels.get()};
            if (blending == Blending::Corners)
                DrawCellBlended(target, piece, whole, {}, {});
            else
                DrawCellOverPremultiplied(target, piece, whole, {}, {});
            return true;
        }
    }
    // A piece without pips, or one that could not be put together (no
    // memory): the body, then the pips, which lie inside the frame and so go
    // on after it all the same.
    SheetView sheet;
    if (blending == Blending::Corners) {
        if (!DrawSheetCell(load, sheetId, target, piece, picture, shape, &sheet))
            return false;
    } else {
        if (!load(sheetId, &sheet)
            || !PrepareSheetArea(sheet, picture.x, picture.y, piece.width, piece.height)
            || !PrepareSheetArea(sheet, shape.x, shape.y, piece.width, piece.height))
            return false;
        DrawCellOverPremultiplied(target, piece, sheet, picture, shape);
    }
    // A pip cell that cannot be unpacked (no memory) is left out.
    if (PreparePips(sheet, art, scale))
        CopyPips(target, piece, sheet, art);
    return true;
}

bool DrawArtSized(const DrawTarget &target, const PieceArt &art, unsigned orientation, int64_t x, int64_t y,
                  int32_t width, SheetLoader load, Blending blending)
{
    const int32_t scale = (width + art.width - 1) / art.width; // the art at this scale or next larger
    if (width == art.width * scale)
        return DrawArt(target, art, orientation, x, y, scale, load, blending);
    const int32_t height = HeightForWidth(art, width);
    const bool upright = orientation % 2 == 0;
    const int32_t w = upright ? width : height, h = upright ? height : width;
    const uint64_t key
        = (uint64_t{art.key} << 32) | (uint64_t{orientation} << 16) | static_cast<uint32_t>(width);
    std::shared_ptr<const ReducedPiece> piece = ReducedCache().Find(key);
    if (piece == nullptr) {
        std::unique_ptr<ReducedPiece> made = Reduce(art, orientation, scale, w, h, load);
        if (made == nullptr)
            return false;
        piece = ReducedCache().Keep(key, std::move(made));
    }
    DrawReduced(target, *piece, x, y, blending);
    return true;
}

} // namespace zant::detail
