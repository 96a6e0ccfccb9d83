// PNG output through libpng: an 8-bit paletted image whose palette is the
// game palette, so a sheet shows exactly the colours the game shows.
#include "art_png.h"

#include <cstdio>

#include <png.h>

#include "vl/gamepal.h"

namespace datakit::art
{

// Checks the image, opens the file, then hands libpng the header, the palette and the rows in that
// order. Each failure path releases what was acquired so far, sets the message and returns false.
// The error pointer must be valid, as it is written without a test and only on failure. A failure
// after the file was opened leaves it on disk, perhaps incomplete.
bool WritePalettePng(const std::string& path, int w, int h, const std::vector<uint8_t>& indices,
                     std::string* error)
{
    if (w <= 0 || h <= 0 || indices.size() != static_cast<size_t>(w) * h)
    {
        *error = "bad image size for " + path;
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
    {
        *error = "cannot write " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info)
    {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        *error = "libpng could not start";
        return false;
    }
    // libpng reports errors by jumping back here. The file and both structs are acquired before
    // this point, so the branch can free them all.
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        *error = "libpng failed writing " + path;
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color pal[256];
    for (int i = 0; i < 256; i++)
    {
        pal[i].red = gamepal_rgb[i][0];
        pal[i].green = gamepal_rgb[i][1];
        pal[i].blue = gamepal_rgb[i][2];
    }
    png_set_PLTE(png, info, pal, 256);
    png_write_info(png, info);
    for (int y = 0; y < h; y++)
        png_write_row(png, const_cast<png_bytep>(&indices[static_cast<size_t>(y) * w]));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may only reach the disk on closing, so a full disk can first show here.
    if (std::fclose(f) != 0)
    {
        *error = "cannot finish " + path;
        return false;
    }
    return true;
}

} // namespace datakit::art
