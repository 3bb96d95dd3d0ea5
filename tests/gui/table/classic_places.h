// The classic table, written from the game's own numbers: buttons 60 x 25
// at x 5; the three lines from x 75 to the right edge, 25 high, above,
// beside and below the Deal button; upright tiles 50 x 100 and 55 apart
// from x 100, lying ones 100 x 50 at x 248; the player's tiles measured
// from the bottom of the player's line (205). In pixels of the 385 x 342
// client area below the menu bar.
#pragma once

#include <QRect>
#include <QSize>

struct ClassicPlace {
    const char *name; // the control's object name
    QRect place;
};

inline constexpr QSize kClassicArea{385, 342};

inline constexpr ClassicPlace kClassicPlaces[] = {
    {"betButton0", {5, 5, 60, 25}},       {"betButton1", {5, 30, 60, 25}},
    {"betButton2", {5, 55, 60, 25}},      {"betButton3", {5, 80, 60, 25}},
    {"betButton4", {5, 105, 60, 25}},     {"dealButton", {5, 155, 60, 25}},
    {"arrangeButton", {5, 225, 60, 25}},  {"doneButton", {5, 275, 60, 25}},
    {"dealerLine", {75, 130, 310, 25}},   {"walletLine", {75, 155, 310, 25}},
    {"playerLine", {75, 180, 310, 25}},   {"dealerTile0", {100, 17, 50, 100}},
    {"dealerTile1", {155, 17, 50, 100}},  {"dealerTile2", {248, 10, 100, 50}},
    {"dealerTile3", {248, 65, 100, 50}},  {"playerTile0", {100, 222, 50, 100}},
    {"playerTile1", {155, 222, 50, 100}}, {"playerTile2", {248, 215, 100, 50}},
    {"playerTile3", {248, 270, 100, 50}},
};
