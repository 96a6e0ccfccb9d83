// The sample data set of the data-file tests, built only from the kit's
// encoders so that its bytes are what the kit really writes.
#include "support/sample_dataset.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "main/codes_graphics.h"

using datakit::Bytes;

namespace
{

// A fixed pseudo-random sequence, so the sample is the same on every run.
struct Noise
{
    uint32_t state;
    uint8_t Next()
    {
        // A linear congruential step that wraps at 32 bits. The byte comes from bits 16 to 23,
        // because the low bits of such a generator repeat after short periods.
        state = state * 1103515245u + 12345u;
        return static_cast<uint8_t>(state >> 16);
    }
};

// The remainder of kind by 3 picks the pattern, while the whole of kind seeds the noise.
// SampleDataSet passes level * 3 + plane, so the third planes of levels 0, 1 and 5 get kinds 2, 5
// and 17 and differ from each other.
std::vector<uint16_t> Plane(int kind, uint16_t tag)
{
    std::vector<uint16_t> p(datakit::kPlaneWords);
    Noise n{static_cast<uint32_t>(kind) * 7919u + 1};
    for (int y = 0; y < 64; y++)
    {
        for (int x = 0; x < 64; x++)
        {
            uint16_t v = 0;
            switch (kind % 3)
            {
                case 0: // walls round the edge, rooms, long runs
                    // Inside the border, columns 8, 24, 40 and 56 hold 12 and the rest 108, so an
                    // inner row has runs of up to 15 equal words; the top and bottom rows are one
                    // run of 64.
                    v = (x == 0 || y == 0 || x == 63 || y == 63) ? 1 : (x % 16 == 8 ? 12 : 108);
                    break;
                case 1: // objects: sparse, with the tag words among them
                    v = (x * 7 + y * 3) % 29 == 0 ? static_cast<uint16_t>(19 + x % 4) : 0;
                    // These columns overwrite the sparse objects. The low byte runs from 0 to 63
                    // down column 5 and from 63 to 0 down column 6, so both tag bytes also occur
                    // with a low byte of zero.
                    if (x == 5)
                        v = static_cast<uint16_t>(0xA700 | y);
                    if (x == 6)
                        v = static_cast<uint16_t>(0xA800 | (63 - y));
                    // The run tag as plain data, on every fifth row. An encoder has to escape it,
                    // or a reader would take it for the start of a run.
                    if (x == 7 && y % 5 == 0)
                        v = tag;
                    break;
                default: // noise that barely compresses
                    v = static_cast<uint16_t>(n.Next() | (n.Next() << 8));
                    break;
            }
            p[static_cast<size_t>(y * 64 + x)] = v;
        }
    }
    return p;
}

// The pattern stays within 0 to 63 and the diagonal adds 128, so values reach at most 191. The
// seed is the chunk number, which shifts the pattern from picture to picture.
Bytes Picture(int width, int height, int seed)
{
    std::vector<uint8_t> rows(static_cast<size_t>(width * height));
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            rows[static_cast<size_t>(y * width + x)] =
                static_cast<uint8_t>((x / 4 + y / 3 + seed * 17) % 64 + (x == y ? 128 : 0));
    return datakit::EncodePicture(width, height, rows.data());
}

// Draws the characters 32 to 126 and leaves the others as default glyphs. Widths vary from 3 to 7
// so that a reader must use each glyph's own: 'A', code 65, is 3 wide.
Bytes Font(int height)
{
    std::array<datakit::Glyph, 256> glyphs;
    for (int c = 32; c < 127; c++)
    {
        auto& g = glyphs[static_cast<size_t>(c)];
        g.width = 3 + c % 5;
        g.pixels.resize(static_cast<size_t>(g.width * height));
        for (size_t i = 0; i < g.pixels.size(); i++)
            g.pixels[i] = static_cast<uint8_t>((i + static_cast<size_t>(c)) % 3 == 0);
    }
    return datakit::EncodeFont(height, glyphs);
}

} // namespace

datakit::DataSet SampleDataSet(const std::string& extension)
{
    datakit::DataSet set;
    set.extension = extension;
    set.rlewTag = 0xABCD;

    // Pages: 4 walls, 3 sprites (one absent), 2 sound pages and the
    // sound-information page.
    std::vector<uint8_t> texels(128 * 128);
    for (int w = 0; w < 4; w++)
    {
        for (size_t i = 0; i < texels.size(); i++)
            texels[i] = static_cast<uint8_t>(i * static_cast<size_t>(w + 1) / 97);
        set.pages.push_back(datakit::EncodeWall(texels.data()));
    }
    set.spriteStart = 4;
    for (int s = 0; s < 3; s++)
    {
        if (s == 1)
        {
            set.pages.push_back({});
            continue;
        }
        for (int y = 0; y < 128; y++)
            for (int x = 0; x < 128; x++)
            {
                int dx = x - 64, dy = y - 64;
                bool inside = dx * dx + dy * dy < (30 + 10 * s) * (30 + 10 * s);
                texels[static_cast<size_t>(y * 128 + x)] =
                    inside ? static_cast<uint8_t>(1 + (x + y) % 200) : 255;
            }
        set.pages.push_back(datakit::EncodeSprite(texels.data(), 255));
    }
    set.soundStart = 7;
    set.pages.push_back(Bytes(4096, 0x80));
    set.pages.push_back(Bytes(1001, 0x7F));
    set.pages.push_back(Bytes{1, 2, 3, 4, 5, 6});

    std::vector<datakit::PicSize> sizes;
    for (int c = STARTPICS; c < STARTPICS + NUMPICS; c++)
        sizes.push_back({static_cast<int16_t>(8 + 4 * (c % 5)), static_cast<int16_t>(4 + c % 7)});
    sizes[STARTUP_PIC - STARTPICS] = {320, 200};
    set.chunks[STRUCTPIC] = datakit::EncodePicTable(sizes);
    set.chunks[SMALLFONT_CHUNK] = Font(10);
    set.chunks[MENUFONT_CHUNK] = Font(12);
    for (int c : {EMBLEM_PIC, SKULL_PIC, MAINTITLE_PIC, STATUSBAR_PIC, TITLE_PIC, WEAPON0_PIC,
                  LATCHPICS_LUMP_END})
        set.chunks[static_cast<size_t>(c)] =
            Picture(sizes[static_cast<size_t>(c - STARTPICS)].width,
                    sizes[static_cast<size_t>(c - STARTPICS)].height, c);
    set.chunks[STARTUP_PIC] = Picture(320, 200, STARTUP_PIC);
    std::vector<std::array<uint8_t, 64>> tiles(NUMTILE8);
    for (size_t t = 0; t < tiles.size(); t++)
        for (size_t i = 0; i < 64; i++)
            tiles[t][i] = static_cast<uint8_t>(t * 3 + i);
    set.chunks[STARTTILE8] = datakit::EncodeTiles(tiles);
    set.chunks[STARTTILE8M] = Bytes(640, 0x33);
    // 161..164 absent; 165 follows them.
    set.chunks[165] = Bytes{9, 8, 7, 6, 5, 4, 3, 2, 1};
    if (datakit::HeaderOffsetsFor(extension) == 174)
        set.chunks[172] = Bytes{42};

    const char* names[] = {"Gate House", "Old Mill", "", "", "", "Deep Vault"};
    for (int l : {0, 1, 5})
    {
        datakit::Level level;
        level.name = names[l];
        for (int p = 0; p < 3; p++)
            level.planes[static_cast<size_t>(p)] = Plane(l * 3 + p, set.rlewTag);
        set.levels[static_cast<size_t>(l)] = level;
    }
    return set;
}

void WriteSampleDataSet(const std::string& dir, const std::string& extension)
{
    std::string error;
    ASSERT_TRUE(datakit::WriteDataSet(SampleDataSet(extension), dir, &error)) << error;
}

ScopedChdir::ScopedChdir(const std::string& dir)
{
    // Saved before the change. If the change throws, the destructor doesn't run and the folder is
    // still the old one.
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(dir);
}

ScopedChdir::~ScopedChdir()
{
    // The error_code form doesn't throw on a failed change; an exception leaving a destructor
    // would end the program.
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
}

// A file that can't be opened gives an empty result, the same as an empty file.
datakit::Bytes ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string s = ss.str();
    return Bytes(s.begin(), s.end());
}
