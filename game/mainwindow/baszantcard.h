// basZANTCard: the game's bindings to the ZANTCard piece library and the
// unit conversions of its windows.
//
// The library is bound by name at run time, on the first call: the game
// looks for libzantcard.so.2 beside the program, then in ../lib, then on the
// system's search path. If it cannot be loaded, or lacks an export, the
// failure handler runs (by default it prints the reason and exits with
// status 1); it never returns into the caller.
#pragma once

#include <zantcard.h>

#include <cstdint>
#include <functional>
#include <string>

namespace basZANTCard {

constexpr const char *kLibraryName = "libzantcard.so.2";

// Replaces what happens when the library cannot be bound. The handler gets
// one line naming the library and the reason; it must not return.
void setFailureHandler(std::function<void(const std::string &message)> handler);

// Binds the library now (normally the first call does it). Returns false and
// fills `message` instead of running the failure handler.
bool tryLoad(std::string *message);

// As tryLoad, from one given file only (tests bind stand-in libraries).
bool tryLoadFrom(const std::string &file, std::string *message);

int16_t AddChineseDominoesToShoe();
int16_t Shuffle();
int16_t DealADomino(int16_t *first, int16_t *second);
int16_t DrawChineseDomino(int16_t first, int16_t second, const ZANT_Surface *surface,
                          uint16_t x, uint16_t y, int16_t orientation);
int16_t DrawDominoBacking(const ZANT_Surface *surface, uint16_t x, uint16_t y,
                          int16_t orientation);

// Unit conversions: the magnitude of n times (or divided by) the screen's
// twips per pixel (1440 / logical dots per inch), as the windows measure.
void setTwipsPerPixel(float x, float y);
float PixelsToTwipsX(int16_t n);
float PixelsToTwipsY(int16_t n);
float TwipsToPixelsX(int16_t n);

} // namespace basZANTCard
