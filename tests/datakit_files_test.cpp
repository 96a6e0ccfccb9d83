// The data kit's file writer and PNG writer: a file is written whole or not
// at all, a failure says why and leaves what was there, and a picture reads
// back through libpng as it was given.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <png.h>

#include "datakit/files.h"
#include "datakit/png/png_writer.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace
{

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> Names(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct ReadPng
{
    bool ok = false;
    png_uint_32 width = 0, height = 0;
    int colourType = -1;
    std::vector<uint8_t> pixels; // rows one after the other, as stored
    std::vector<png_color> palette;
};

ReadPng Load(const std::string& path)
{
    ReadPng out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return out;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) == 0)
    {
        png_init_io(png, f);
        png_read_info(png, info);
        out.width = png_get_image_width(png, info);
        out.height = png_get_image_height(png, info);
        out.colourType = png_get_color_type(png, info);
        png_colorp colours = nullptr;
        int count = 0;
        if (png_get_PLTE(png, info, &colours, &count))
            out.palette.assign(colours, colours + count);
        size_t stride = png_get_rowbytes(png, info);
        out.pixels.resize(stride * out.height);
        for (png_uint_32 y = 0; y < out.height; y++)
            png_read_row(png, out.pixels.data() + y * stride, nullptr);
        png_read_end(png, nullptr);
        out.ok = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return out;
}

} // namespace

TEST(DataKitFiles, WritesTheWholeFileAndLeavesNothingBeside)
{
    TempDir dir;
    const std::string path = dir.file("vswap.kq6");
    WriteText(path, "an older, longer content");
    std::string error;
    ASSERT_TRUE(datakit::WriteFileAtomic(path, std::string_view("new"), &error)) << error;
    EXPECT_EQ(ReadFileText(path), "new");
    ASSERT_TRUE(datakit::WriteFileAtomic(dir.file("empty"), std::string_view(), &error)) << error;
    EXPECT_EQ(ReadFileText(dir.file("empty")), "");
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"empty", "vswap.kq6"}));
}

TEST(DataKitFiles, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    TempDir dir;
    const std::string path = dir.file("gamemaps.kq6");
    WriteText(path, "the level maps");
    std::string error;
    {
        // The disk fills up half-way through the file.
        FileSizeLimit limit(1000);
        EXPECT_FALSE(datakit::WriteFileAtomic(path, std::vector<uint8_t>(5000, 7), &error));
    }
    EXPECT_NE(error.find("cannot write " + path + ": File too large"), std::string::npos) << error;
    EXPECT_EQ(ReadFileText(path), "the level maps");
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"gamemaps.kq6"}));

    // A folder in the way of the name, and a folder that is not there.
    fs::create_directory(dir.file("snddata"));
    EXPECT_FALSE(datakit::WriteFileAtomic(dir.file("snddata"), std::string_view("x"), &error));
    EXPECT_NE(error.find("cannot write " + dir.file("snddata") + ": Is a directory"),
              std::string::npos)
        << error;
    EXPECT_FALSE(datakit::WriteFileAtomic(dir.file("nowhere/file"), std::string_view("x"), &error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"gamemaps.kq6", "snddata"}));
    EXPECT_TRUE(fs::is_empty(dir.file("snddata")));
}

TEST(DataKitFiles, NeverWritesThroughASymbolicLink)
{
    TempDir dir;
    WriteText(dir.file("precious"), "keep");
    fs::create_symlink(dir.file("precious"), dir.file("manifest.txt"));
    std::string error;
    EXPECT_FALSE(datakit::WriteFileAtomic(dir.file("manifest.txt"), std::string_view("x"), &error));
    EXPECT_NE(error.find("is a symbolic link"), std::string::npos) << error;
    EXPECT_EQ(ReadFileText(dir.file("precious")), "keep");
    EXPECT_TRUE(fs::is_symlink(dir.file("manifest.txt")));
}

TEST(DataKitFiles, PicturesReadBackAsTheyWereGiven)
{
    TempDir dir;
    std::string error;
    // Three pixels across, two down: RGB.
    const std::vector<uint8_t> rgb = {255, 0,  0,  0,  255, 0,  0,  0,  255,
                                      10,  20, 30, 40, 50,  60, 70, 80, 90};
    ASSERT_TRUE(datakit::WriteRgbPng(dir.file("map.png"), 3, 2, rgb, &error)) << error;
    ReadPng m = Load(dir.file("map.png"));
    ASSERT_TRUE(m.ok);
    EXPECT_EQ(m.width, 3u);
    EXPECT_EQ(m.height, 2u);
    EXPECT_EQ(m.colourType, PNG_COLOR_TYPE_RGB);
    EXPECT_EQ(m.pixels, rgb);

    datakit::PngPalette palette{};
    for (size_t i = 0; i < 256; i++)
        palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                      static_cast<uint8_t>(i / 2)};
    const std::vector<uint8_t> indices = {0, 1, 2, 3, 250, 251, 254, 255};
    ASSERT_TRUE(datakit::WritePalettePng(dir.file("sheet.png"), 4, 2, indices, palette, &error))
        << error;
    ReadPng s = Load(dir.file("sheet.png"));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(s.pixels, indices);
    ASSERT_EQ(s.palette.size(), 256u);
    EXPECT_EQ(s.palette[200].red, 200);
    EXPECT_EQ(s.palette[200].green, 55);
    EXPECT_EQ(s.palette[200].blue, 100);

    // Pixels that do not fill the size given write nothing.
    EXPECT_FALSE(datakit::WriteRgbPng(dir.file("bad.png"), 4, 2, rgb, &error));
    EXPECT_NE(error.find("does not match its pixels"), std::string::npos) << error;
    EXPECT_FALSE(datakit::WritePalettePng(dir.file("bad.png"), 0, 0, {}, palette, &error));
    EXPECT_FALSE(FileExists(dir.file("bad.png")));
}
