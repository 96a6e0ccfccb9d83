// brenmoor-datakit icon: the desktop icon is the status bar's face as the
// game shows it, at every size desktops look for, and the sizes that are
// whole multiples of the face repeat its pixels exactly.
#include <algorithm>

#include <gtest/gtest.h>

#include <png.h>

#include "agent/status.h"
#include "default_graphics.h"
#include "support/test_support.h"
#include "vl/gamepal.h"

namespace
{

struct Image
{
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
};

bool ReadPng(const std::string& path, Image* out)
{
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str()))
        return false;
    img.format = PNG_FORMAT_RGB;
    out->w = static_cast<int>(img.width);
    out->h = static_cast<int>(img.height);
    out->rgb.assign(PNG_IMAGE_SIZE(img), 0);
    return png_image_finish_read(&img, nullptr, out->rgb.data(), 0, nullptr) != 0;
}

} // namespace

TEST(DataKitIcon, IsTheStatusFaceAtEverySizeAndScalesByRepeatingPixels)
{
    TempDir out;
    ToolResult r = RunTool(BRENMOOR_DATAKIT, {"icon", out.path()});
    ASSERT_EQ(r.exitCode, 0) << r.output;

    // The 32-pixel icon is the face picture itself, in the game's colours.
    std::optional<datakit::Bytes> face = datakit::DefaultGraphicsChunk(FACE0_PIC + 1);
    ASSERT_TRUE(face && face->size() == 32 * 32);
    Image base;
    ASSERT_TRUE(ReadPng(out.file("brenmoor-32.png"), &base));
    ASSERT_EQ(base.w, 32);
    ASSERT_EQ(base.h, 32);
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++)
        {
            uint8_t index = (*face)[(x % 4) * 8 * 32 + y * 8 + x / 4]; // four planes
            for (int k = 0; k < 3; k++)
                ASSERT_EQ(base.at(x, y)[k], gamepal_rgb[index][k]) << x << "," << y;
        }

    for (int size : {16, 48, 64, 128, 256})
    {
        Image icon;
        ASSERT_TRUE(ReadPng(out.file("brenmoor-" + std::to_string(size) + ".png"), &icon)) << size;
        EXPECT_EQ(icon.w, size);
        EXPECT_EQ(icon.h, size);
        if (size % 32 != 0)
            continue;
        int k = size / 32;
        for (int y = 0; y < size; y++)
            for (int x = 0; x < size; x++)
                for (int c = 0; c < 3; c++)
                    ASSERT_EQ(icon.at(x, y)[c], base.at(x / k, y / k)[c])
                        << size << ": " << x << "," << y;
    }
}

TEST(DataKitIcon, AFolderThatCannotBeMadeIsOneLineAndExitCode1)
{
    TempDir out;
    WriteFileBytes(out.file("file"), {1});
    ToolResult r = RunTool(BRENMOOR_DATAKIT, {"icon", out.file("file") + "/icons"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("brenmoor-datakit icon: cannot make"), std::string::npos) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}
