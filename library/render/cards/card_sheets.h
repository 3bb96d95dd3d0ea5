/*
 * card_sheets.h - how the card drawings find their sheets.
 *
 * Sheets 101-104 hold the eight backs, 201-204 the 52 faces and 301-304 the
 * joker, one sheet per orientation (base id + orientation). The drawings
 * look them up through a replaceable loader so that white-box tests can
 * make a sheet unavailable; the library itself always uses OpenSheet.
 */
#ifndef ZANT_RENDER_CARDS_CARD_SHEETS_H
#define ZANT_RENDER_CARDS_CARD_SHEETS_H

#include "render/drawing_layer.h"

namespace zant::detail {

inline constexpr int kCardBackSheetBase = 101;
inline constexpr int kCardFaceSheetBase = 201;
inline constexpr int kJokerSheetBase = 301;

using CardSheetLoader = SheetLoader;

// Makes the card drawings load their sheets with `loader` (OpenSheet when
// null) and returns the loader used until now. Not thread-safe; for tests.
CardSheetLoader SetCardSheetLoader(CardSheetLoader loader);

} // namespace zant::detail

#endif // ZANT_RENDER_CARDS_CARD_SHEETS_H
