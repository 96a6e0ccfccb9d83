// PNG files through libpng: the image is encoded into memory and then
// written in one piece, so libpng never sees the file.
#include "datakit/png/png_writer.h"

#include <png.h>

#include "datakit/files.h"

namespace datakit
{

namespace
{

struct Image
{
    int width, height;
    int colourType; // PNG_COLOR_TYPE_RGB or PNG_COLOR_TYPE_PALETTE
    int bytesPerPixel;
    const uint8_t* pixels;
    const PngPalette* palette;
};

void Append(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void Flush(png_structp) {}

// libpng reports errors by longjmp: nothing with a destructor may be made
// between the setjmp and the calls that can fail.
bool Encode(png_structp png, png_infop info, const Image& im, png_colorp colours,
            std::vector<uint8_t>* out)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, Append, Flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(im.width), static_cast<png_uint_32>(im.height),
                 8, im.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (colours)
        png_set_PLTE(png, info, colours, 256);
    png_write_info(png, info);
    const size_t stride = static_cast<size_t>(im.width) * static_cast<size_t>(im.bytesPerPixel);
    for (int y = 0; y < im.height; y++)
        png_write_row(png, const_cast<png_bytep>(im.pixels + static_cast<size_t>(y) * stride));
    png_write_end(png, info);
    return true;
}

bool WriteImage(const std::filesystem::path& path, const Image& im, size_t pixelBytes,
                std::string* error)
{
    std::string scratch;
    if (!error)
        error = &scratch;
    if (im.width <= 0 || im.height <= 0 ||
        pixelBytes != static_cast<size_t>(im.width) * static_cast<size_t>(im.height) *
                          static_cast<size_t>(im.bytesPerPixel))
    {
        *error = "cannot write " + path.string() + ": the picture's size does not match its pixels";
        return false;
    }
    png_color colours[256];
    if (im.palette)
        for (int i = 0; i < 256; i++)
        {
            colours[i].red = (*im.palette)[static_cast<size_t>(i)][0];
            colours[i].green = (*im.palette)[static_cast<size_t>(i)][1];
            colours[i].blue = (*im.palette)[static_cast<size_t>(i)][2];
        }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<uint8_t> bytes;
    bool encoded = png && info && Encode(png, info, im, im.palette ? colours : nullptr, &bytes);
    png_destroy_write_struct(&png, &info);
    if (!encoded)
    {
        *error = "cannot write " + path.string() + ": libpng could not encode the picture";
        return false;
    }
    return WriteFileAtomic(path, bytes, error);
}

} // namespace

bool WriteRgbPng(const std::filesystem::path& path, int width, int height,
                 const std::vector<uint8_t>& rgb, std::string* error)
{
    return WriteImage(path, {width, height, PNG_COLOR_TYPE_RGB, 3, rgb.data(), nullptr}, rgb.size(),
                      error);
}

bool WritePalettePng(const std::filesystem::path& path, int width, int height,
                     const std::vector<uint8_t>& indices, const PngPalette& palette,
                     std::string* error)
{
    return WriteImage(path, {width, height, PNG_COLOR_TYPE_PALETTE, 1, indices.data(), &palette},
                      indices.size(), error);
}

} // namespace datakit
