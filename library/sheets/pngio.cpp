/*
 * Moves pictures between PNG files and packed 0xFFRRGGBB pixels through libpng. ReadPng and
 * WritePng open the file, own the row storage and turn a failure into a message, while DecodePng
 * and EncodePng make the libpng calls and answer only true or false. Reading has libpng convert
 * the samples to four bytes a pixel, straight into the picture; writing repacks each row to three
 * bytes.
 */
#include "sheets/pngio.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <png.h>

namespace zant::detail {

namespace {

struct FileCloser {
    // The result of fclose is dropped here, so WritePng flushes first to learn of a failed write.
    void operator()(FILE *file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// libpng reports errors by long-jumping back to the setjmp of the caller;
// every C++ object in these functions is made before the setjmp, so the jump
// skips only libpng's own frames.
bool DecodePng(FILE *file, Picture *picture, std::vector<png_bytep> *rows)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    // A libpng error further down lands in this branch as a second return of setjmp. Neither png
    // nor info is reassigned after it, so both can still be destroyed; the picture may by then
    // hold its size and some of its rows.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colourType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (depth == 16)
        png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (colourType & PNG_COLOR_MASK_ALPHA)
        png_set_strip_alpha(png);
    // Transparency can also come as a tRNS chunk without an alpha channel; it goes the same way,
    // leaving three channels for the filler to complete.
    png_set_tRNS_to_alpha(png);
    png_set_strip_alpha(png);
    // Blue, green, red, filler in memory: a little-endian 0xFFRRGGBB.
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Fixes the row layout, so every transformation has to be requested before this call.
    png_read_update_info(png, info);

    picture->width = static_cast<int32_t>(width);
    picture->height = static_cast<int32_t>(height);
    picture->pixels.assign(static_cast<size_t>(width) * height, 0);
    rows->resize(height);
    // The row pointers lead into the picture itself, so its pixels must not be resized until the
    // read ends. At width 100, row 2 starts at pixel 200.
    for (png_uint_32 y = 0; y < height; ++y)
        (*rows)[y] = reinterpret_cast<png_bytep>(picture->pixels.data() + static_cast<size_t>(y) * width);
    png_read_image(png, rows->data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool EncodePng(FILE *file, const Picture &picture, PngCompression compression, std::vector<png_byte> *row)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height),
                 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, compression == PngCompression::Smallest ? 9 : 1);
    png_write_info(png, info);
    row->resize(static_cast<size_t>(picture.width) * 3);
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            // The casts keep the low byte of each shift, so 0xFF112233 is written as 0x11, 0x22,
            // 0x33 and the opacity byte is lost.
            const uint32_t p = picture.At(x, y);
            (*row)[3 * x + 0] = static_cast<png_byte>(p >> 16);
            (*row)[3 * x + 1] = static_cast<png_byte>(p >> 8);
            (*row)[3 * x + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row->data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool ReadPng(const std::string &path, Picture *picture, std::string *error)
{
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        *error = "cannot open " + path;
        return false;
    }
    std::vector<png_bytep> rows;
    if (!DecodePng(file.get(), picture, &rows)) {
        *error = "not a readable PNG: " + path;
        return false;
    }
    return true;
}

bool WritePng(const std::string &path, const Picture &picture, std::string *error, PngCompression compression)
{
    // Checked before the file is opened, since opening for writing empties a file already there.
    // The size check also keeps At() inside the pixels.
    if (picture.width < 1 || picture.height < 1
        || picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) {
        *error = "picture has no pixels or the wrong number of them";
        return false;
    }
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        *error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    std::vector<png_byte> row;
    if (!EncodePng(file.get(), picture, compression, &row)) {
        *error = "cannot write PNG " + path;
        return false;
    }
    // The last bytes may still sit in the stdio buffer, so a full disk can first show here.
    if (std::fflush(file.get()) != 0) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace zant::detail
