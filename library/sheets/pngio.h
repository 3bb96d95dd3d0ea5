/*
 * pngio.h - reading and writing the sheet pictures as PNG, for the build's
 * own tools (the sheet packer, the generators, the gallery). Not part of the
 * library.
 */
#ifndef ZANT_SHEETS_PNGIO_H
#define ZANT_SHEETS_PNGIO_H

#include <cstdint>
#include <string>
#include <vector>

namespace zant::detail {

// An opaque picture: 0xFFRRGGBB pixels, rows packed, top row first.
struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;

    uint32_t &At(int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Reads any 8- or 16-bit PNG as opaque 8-bit colour: grey becomes RGB,
// palettes are expanded, alpha is dropped, sixteen bits are cut to eight.
// The samples are taken as stored: no gamma or colour-space conversion.
// Returns false and sets `error` on failure.
bool ReadPng(const std::string &path, Picture *picture, std::string *error);

// How hard the writer compresses: the committed sheets are kept as small as
// zlib makes them; a picture only to be looked at is written many times
// faster, a little larger, with the same pixels.
enum class PngCompression { Smallest, Fast };

// Writes an 8-bit RGB PNG (no alpha) with no time stamp or other varying
// chunk, so the same pixels always give the same file.
bool WritePng(const std::string &path, const Picture &picture, std::string *error,
              PngCompression compression = PngCompression::Smallest);

} // namespace zant::detail

#endif // ZANT_SHEETS_PNGIO_H
