/*
 * domino_art.h - the art of the upright domino sheet (id 401), drawn from
 * geometry alone so that the sheet can be made again and reviewed.
 *
 * Layout at 1x, 240 x 260 (at 2x to 4x every number is multiplied by the scale): the face cell (with divider)
 * at (0, 0) and the back cell at (50, 0), 50 x 100 each; white at (100, 0), 140 x 100; then four bands of six
 * 40 x 40 pip cells: standard halves 1-6 at row 100, 7-12 at row 140, Chinese halves as seen near the top end
 * at row 180 and near the bottom end at row 220.
 */
#ifndef ZANT_SHEETGEN_DOMINO_ART_H
#define ZANT_SHEETGEN_DOMINO_ART_H

#include <cstdint>
#include <vector>

#include "sheets/pngio.h"

namespace zant::detail::art {

inline constexpr int32_t kSheetWidth = 240;
inline constexpr int32_t kSheetHeight = 260;
inline constexpr int32_t kTileWidth = 50;
inline constexpr int32_t kTileHeight = 100;
inline constexpr int32_t kPipCellSize = 40;
inline constexpr int32_t kPipBoxSize = 10;
inline constexpr int32_t kFaceCellX = 0;
inline constexpr int32_t kBackCellX = 50;
inline constexpr int32_t kBlankX = 100;
inline constexpr int32_t kStandardBandLow = 100;  // halves 1-6
inline constexpr int32_t kStandardBandHigh = 140; // halves 7-12
inline constexpr int32_t kChineseBandFirst = 180;
inline constexpr int32_t kChineseBandSecond = 220;

inline constexpr uint32_t kCornerGreen = 0xFF00FF00u;
inline constexpr uint32_t kWhitePipPeak = 0xFFF6F6F6u; // (246, 246, 246)
inline constexpr uint32_t kRedPipPeak = 0xFFE94141u;   // (233, 65, 65)

// The divider's ridge, rows 46 to 53 of the upright face cell.
inline constexpr int32_t kDividerTop = 46;
inline constexpr uint8_t kDividerLevels[8] = {40, 83, 152, 192, 192, 152, 83, 40};
// The same ridge drawn at twice the size, rows 92 to 107: each pair of rows
// averages the level of the 1x row it stands for.
inline constexpr uint8_t kDividerLevels2x[16]
    = {30, 50, 70, 96, 140, 164, 186, 198, 198, 186, 164, 140, 96, 70, 50, 30};

struct Pip {
    int32_t column; // top-left corner of the pip's 10 x 10 box in its cell
    int32_t row;
    bool red;
};

// The pips of standard half v (1-12).
std::vector<Pip> StandardPips(int v);
// The pips of Chinese half v (1-6) in the half nearer the top end (first)
// or the bottom end (second).
std::vector<Pip> ChinesePips(int v, bool firstHalf);

// The largest scale a sheet is drawn at.
inline constexpr int kLargestArtScale = 4;

// Draws the whole upright sheet at `scale` (1 to 4: every place and size
// above multiplied by it, the tile's rings `scale` pixels wide, each corner
// pixel a scale x scale block of green).
Picture DrawDominoSheet(int scale = 1);

} // namespace zant::detail::art

#endif // ZANT_SHEETGEN_DOMINO_ART_H
