#include "domino_art.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zant::detail::art {

namespace {

// Corner radius of the tile's outline.
constexpr double kCornerRadius = 5.0;

// Share of the tile in a point at depth s (pixels inside the outline): the
// tile's edge is rounded off, so it lets the background show for three
// pixels, most at the very edge. Straight edges then come out at 156, 87 and
// 33 of 255 from the outside in, black from the fourth pixel.
constexpr double kEdgeKnots[4] = {0.20, 0.58, 0.74, 1.0}; // at s = 0, 1, 2, 3
// Drawn at twice the size, the third ring is two pixels that the blending
// leaves alone; it is held at the level the one pixel has at 1x, so that
// neither of them shows more background than that.
constexpr double kThirdRingShare = 0.87;
// The third pixel along a straight edge, as drawn on white; pixels that the
// corner blending does not reshade never show more background than this.
constexpr int kThirdRingLevel = 33;

// Subsamples per pixel side for anti-aliasing.
constexpr int kSubsamples = 8;

// `s` in pixels of the 1x tile.
double EdgeShare(double s, int scale)
{
    if (s <= 0.0)
        return 0.0;
    if (s >= 3.0)
        return 1.0;
    if (scale > 1 && s >= 2.0)
        return kThirdRingShare;
    const int knot = static_cast<int>(s);
    const double t = s - knot;
    return kEdgeKnots[knot] + (kEdgeKnots[knot + 1] - kEdgeKnots[knot]) * t;
}

// Depth of point (x, y) inside a w x h rounded rectangle at the origin with
// corners of radius r; negative outside.
double DepthInTile(double x, double y, double w, double h, double r)
{
    const double cx = std::clamp(x, r, w - r);
    const double cy = std::clamp(y, r, h - r);
    if (cx != x && cy != y) // in a corner's quarter circle zone
        return r - std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    return std::min({x, w - x, y, h - y});
}

// Share of the tile in pixel (px, py) of a w x h tile cell drawn at `scale`
// (w and h in pixels of that scale).
double TileCoverage(int32_t px, int32_t py, int32_t w, int32_t h, int scale)
{
    double sum = 0.0;
    for (int j = 0; j < kSubsamples; ++j)
        for (int i = 0; i < kSubsamples; ++i)
            sum += EdgeShare(DepthInTile(px + (i + 0.5) / kSubsamples, py + (j + 0.5) / kSubsamples, w, h,
                                         kCornerRadius * scale)
                                 / scale,
                             scale);
    return sum / (kSubsamples * kSubsamples);
}

uint32_t Grey(int level)
{
    return 0xFF000000u | static_cast<uint32_t>(level) * 0x010101u;
}
uint32_t RedLevel(uint32_t argb)
{
    return (argb >> 16) & 0xFFu;
}
uint32_t GreenLevel(uint32_t argb)
{
    return (argb >> 8) & 0xFFu;
}
uint32_t BlueLevel(uint32_t argb)
{
    return argb & 0xFFu;
}

bool IsCornerGreen(int32_t px, int32_t py, int32_t w, int32_t h)
{
    // The corner pixel and its neighbour along each edge.
    const bool onSide = px == 0 || px == w - 1, onEnd = py == 0 || py == h - 1;
    const bool nearSide = px <= 1 || px >= w - 2, nearEnd = py <= 1 || py >= h - 2;
    return (onSide && nearEnd) || (onEnd && nearSide);
}

// The pixels that the corner blending reshades from the sheet's grey levels.
bool IsReshaded(int32_t px, int32_t py, int32_t w, int32_t h)
{
    if (px <= 1 || px >= w - 2 || py <= 1 || py >= h - 2)
        return true;
    return (px == 2 || px == w - 3) && (py == 2 || py == h - 3);
}

// The ridge drawn at 3x or 4x, row `at` of its 8 x scale rows: the 1x levels
// followed smoothly from row centre to row centre (carried on straight past
// the first and last), then each group of `scale` rows moved together so that
// its mean is the level of the 1x row it stands for.
int LargeDividerLevel(int32_t at, int scale)
{
    const auto smooth = [scale](int32_t row) {
        const double u = (row + 0.5) / scale - 0.5; // in 1x rows, centre to centre
        const int knot = std::clamp(static_cast<int>(std::floor(u)), 0, 6);
        const double t = u - knot;
        return kDividerLevels[knot] + (kDividerLevels[knot + 1] - kDividerLevels[knot]) * t;
    };
    const int32_t group = at / scale;
    double mean = 0.0;
    for (int32_t r = group * scale; r < (group + 1) * scale; ++r)
        mean += smooth(r) / scale;
    const double level = smooth(at) + (kDividerLevels[group] - mean);
    return std::clamp(static_cast<int>(std::floor(level + 0.5)), 0, 254);
}

// The divider's grey level on row `row` of the tile drawn at `scale`, or
// -1 off the divider.
int DividerLevel(int32_t row, int scale)
{
    const int32_t at = row - kDividerTop * scale;
    if (at < 0 || at >= 8 * scale)
        return -1;
    if (scale == 1)
        return kDividerLevels[at];
    return scale == 2 ? kDividerLevels2x[at] : LargeDividerLevel(at, scale);
}

void DrawTile(Picture &sheet, int32_t x0, int32_t y0, bool divider, int scale)
{
    const int32_t w = kTileWidth * scale, h = kTileHeight * scale;
    for (int32_t py = 0; py < h; ++py) {
        int body = 0; // black
        if (divider && DividerLevel(py, scale) >= 0)
            body = DividerLevel(py, scale);
        for (int32_t px = 0; px < w; ++px) {
            // Corner and frame pixels are those of the 1x tile, scaled.
            const int32_t ux = px / scale, uy = py / scale;
            if (IsCornerGreen(ux, uy, kTileWidth, kTileHeight)) {
                sheet.At(x0 + px, y0 + py) = kCornerGreen;
                continue;
            }
            // Drawn on white: the background shows through the share the
            // tile leaves uncovered.
            const double cover = TileCoverage(px, py, w, h, scale);
            int level = static_cast<int>(std::floor(255.0 * (1.0 - cover) + body * cover + 0.5));
            if (!IsReshaded(ux, uy, kTileWidth, kTileHeight) && level > kThirdRingLevel && level > body)
                level = std::max(kThirdRingLevel, body);
            // A level of 255 would mark a pixel to take the corners' colour
            // unchanged, which only the corner pixels do.
            level = std::clamp(level, 0, 254);
            sheet.At(x0 + px, y0 + py) = Grey(level);
        }
    }
}

// Brightness of a pip at distance r from its centre: a flat top, a slight
// fall toward the rim of the drilled hole, then a one-pixel anti-aliased edge
// that reaches black well inside the 10 x 10 box.
double PipShare(double r)
{
    constexpr double kFlat = 2.6, kShoulder = 3.8, kRim = 4.8;
    if (r <= kFlat)
        return 1.0;
    if (r <= kShoulder) {
        const double t = (r - kFlat) / (kShoulder - kFlat);
        return 1.0 - 0.15 * t * t;
    }
    if (r >= kRim)
        return 0.0;
    return 0.85 * (kRim - r) / (kRim - kShoulder);
}

void DrawPipCell(Picture &sheet, int32_t x0, int32_t y0, const std::vector<Pip> &pips, int scale)
{
    const int32_t cell = kPipCellSize * scale, box = kPipBoxSize * scale;
    for (int32_t py = 0; py < cell; ++py)
        for (int32_t px = 0; px < cell; ++px)
            sheet.At(x0 + px, y0 + py) = Grey(0);
    for (const Pip &pip : pips) {
        const uint32_t peak = pip.red ? kRedPipPeak : kWhitePipPeak;
        const int32_t column = pip.column * scale, row = pip.row * scale;
        const double cx = column + box / 2.0, cy = row + box / 2.0;
        for (int32_t py = row; py < row + box; ++py) {
            for (int32_t px = column; px < column + box; ++px) {
                double sum = 0.0;
                for (int j = 0; j < kSubsamples; ++j) {
                    for (int i = 0; i < kSubsamples; ++i) {
                        const double dx = px + (i + 0.5) / kSubsamples - cx;
                        const double dy = py + (j + 0.5) / kSubsamples - cy;
                        sum += PipShare(std::sqrt(dx * dx + dy * dy) / scale);
                    }
                }
                const double share = sum / (kSubsamples * kSubsamples);
                auto scale = [share](uint32_t level) {
                    return static_cast<uint32_t>(std::floor(level * share + 0.5));
                };
                uint32_t &out = sheet.At(x0 + px, y0 + py);
                // Boxes that touch keep the brighter of the two pips.
                const uint32_t r = std::max(RedLevel(out), scale(RedLevel(peak)));
                const uint32_t g = std::max(GreenLevel(out), scale(GreenLevel(peak)));
                const uint32_t b = std::max(BlueLevel(out), scale(BlueLevel(peak)));
                out = 0xFF000000u | (r << 16) | (g << 8) | b;
            }
        }
    }
}

std::vector<Pip> White(std::initializer_list<std::pair<int32_t, int32_t>> boxes)
{
    std::vector<Pip> pips;
    for (const auto &[column, row] : boxes)
        pips.push_back({column, row, false});
    return pips;
}

std::vector<Pip> Red(std::initializer_list<std::pair<int32_t, int32_t>> boxes)
{
    std::vector<Pip> pips = White(boxes);
    for (Pip &pip : pips)
        pip.red = true;
    return pips;
}

std::vector<Pip> Joined(std::vector<Pip> a, const std::vector<Pip> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

std::vector<Pip> StandardPips(int v)
{
    const std::vector<Pip> four = White({{0, 0}, {30, 0}, {0, 30}, {30, 30}});
    const std::vector<Pip> six = White({{0, 0}, {30, 0}, {0, 15}, {30, 15}, {0, 30}, {30, 30}});
    const std::vector<Pip> centre = White({{15, 15}});
    std::vector<Pip> eightRows; // columns 0 and 30 x rows 0, 10, 20, 30
    for (int32_t row : {0, 10, 20, 30})
        for (int32_t column : {0, 30})
            eightRows.push_back({column, row, false});
    switch (v) {
    case 1: return centre;
    case 2: return White({{30, 0}, {0, 30}});
    case 3: return White({{30, 0}, {15, 15}, {0, 30}});
    case 4: return four;
    case 5: return Joined(four, centre);
    case 6: return six;
    case 7: return Joined(six, centre);
    case 8: return Joined(six, White({{15, 8}, {15, 23}}));
    case 9: {
        std::vector<Pip> pips;
        for (int32_t row : {0, 15, 30})
            for (int32_t column : {0, 15, 30})
                pips.push_back({column, row, false});
        return pips;
    }
    case 10: return Joined(eightRows, White({{15, 10}, {15, 20}}));
    case 11: return Joined(eightRows, White({{15, 5}, {15, 15}, {15, 25}}));
    case 12: {
        std::vector<Pip> pips;
        for (int32_t row : {0, 10, 20, 30})
            for (int32_t column : {0, 15, 30})
                pips.push_back({column, row, false});
        return pips;
    }
    default: return {};
    }
}

std::vector<Pip> ChinesePips(int v, bool firstHalf)
{
    switch (v) {
    case 1: return firstHalf ? Red({{15, 0}}) : Red({{15, 30}});
    case 2: return firstHalf ? White({{0, 0}, {30, 0}}) : White({{0, 30}, {30, 30}});
    case 3: return White({{30, 0}, {15, 15}, {0, 30}});
    case 4: return Red({{0, 0}, {30, 0}, {0, 30}, {30, 30}});
    case 5: return White({{0, 0}, {30, 0}, {15, 15}, {0, 30}, {30, 30}});
    case 6: {
        // The two sixes of a tile carry their red column on opposite sides.
        const auto left = std::initializer_list<std::pair<int32_t, int32_t>>{{0, 0}, {0, 15}, {0, 30}};
        const auto right = std::initializer_list<std::pair<int32_t, int32_t>>{{30, 0}, {30, 15}, {30, 30}};
        return firstHalf ? Joined(White(left), Red(right)) : Joined(Red(left), White(right));
    }
    default: return {};
    }
}

Picture DrawDominoSheet(int scale)
{
    Picture sheet;
    sheet.width = kSheetWidth * scale;
    sheet.height = kSheetHeight * scale;
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, 0xFFFFFFFFu);

    const int32_t s = scale;
    DrawTile(sheet, kFaceCellX * s, 0, true, s);
    DrawTile(sheet, kBackCellX * s, 0, false, s);
    // The blank stays white.
    for (int v = 1; v <= 12; ++v) {
        const int32_t band = v <= 6 ? kStandardBandLow : kStandardBandHigh;
        DrawPipCell(sheet, kPipCellSize * ((v - 1) % 6) * s, band * s, StandardPips(v), s);
    }
    for (int v = 1; v <= 6; ++v) {
        DrawPipCell(sheet, kPipCellSize * (v - 1) * s, kChineseBandFirst * s, ChinesePips(v, true), s);
        DrawPipCell(sheet, kPipCellSize * (v - 1) * s, kChineseBandSecond * s, ChinesePips(v, false), s);
    }
    return sheet;
}

} // namespace zant::detail::art
